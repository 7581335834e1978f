/*
 * Exercises card views one by one and in their piles: flips, links, the waste fan, moves, shakes,
 * glows, sparks and touches. TableFixture supplies the table, the saved data and a clock the tests
 * step by hand, so an animation can be sampled part of the way through. Places such as columns and
 * foundations are views as well, reached through the same View call with an id from Piles. Tests
 * that draw or turn cards call Settle before they read positions, and the touch tests attach a
 * CallLog to see which calls the handler makes and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "progress/CardFace.h"
#include "table/view/CardBlinkAnim.h"
#include "table/view/CardHeader.h"
#include "table/view/CardImage.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/CardMoveAnim.h"
#include "table/view/CardMoveSmooth.h"
#include "table/view/CardSalute.h"
#include "table/view/CardShakerAnim.h"
#include "table/view/CardTouchHandler.h"
#include "table/view/CardViewFactory.h"
#include "table/view/ICardTable.h"
#include "table/view/SceneCallbacks.h"

namespace {

// Writes down what the touch handler asks of the table.
class CallLog : public ICardTable {
public:
    // One entry per call, in the order received, so a test can compare the whole sequence at once.
    // OnCardDrag gets a position and no card, which is why its entry has no id.
    std::vector<std::string> calls;
    void OnCardPress(CardItem& c) override { calls.push_back("press " + std::to_string(c.Id())); }
    void OnCardClick(CardItem& c) override { calls.push_back("click " + std::to_string(c.Id())); }
    void OnCardDragStart(CardItem& c) override { calls.push_back("drag start " + std::to_string(c.Id())); }
    void OnCardDrag(Engine::Vec2) override { calls.push_back("drag"); }
    void OnCardDragEnd(CardItem& c) override { calls.push_back("drag end " + std::to_string(c.Id())); }
    void OnDeckPress() override {}
    void OnDeckClick() override {}
    void OnDeckTurn() override {}
    // The callback is dropped without being run, so nothing that waits for a move to finish goes
    // on under this listener.
    void ShowMoveCard(CardItem&, CardItem&, bool, std::function<void()>) override {}
    void UpdateOffset(CardItem&, bool) override {}
    float GameHeight() const override { return 1000; }
    bool LoadSuccess() const override { return true; }
};

// The back shrinks to nothing over the first 0.125 s, then the face takes its place and grows: at
// 0.1 s the back's width is 1 - 0.1 / 0.125 = 0.2, at 0.15 s the card already counts as open, and
// at 0.26 s the flip is over.
TEST(CardView, AFlipTakesAQuarterSecondAndTurnsTheFaceHalfWay) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardItem& card = *f.View(13);  // face down under the nine of spades
    card.OpenCardAnim(true);
    f.clock().StepBy(0.1);
    EXPECT_FALSE(card.IsOppened());
    EXPECT_NEAR(card.backImage->GetNode().LocalScale().x, 0.2f, 1e-4);
    f.clock().StepBy(0.05);
    EXPECT_TRUE(card.IsOppened());
    EXPECT_TRUE(card.faceImage->GetNode().ActiveSelf());
    EXPECT_FALSE(card.backImage->GetNode().ActiveSelf());
    f.clock().StepBy(0.11);
    EXPECT_FALSE(card.Flipping());
    EXPECT_EQ(card.faceImage->GetNode().LocalScale().x, 1);
}

TEST(CardView, ClosingDuringAFlipEndsItFaceDown) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardItem& card = *f.View(13);
    card.OpenCardAnim(true);
    f.clock().StepBy(0.05);
    // The flip is still in its first half here, with the back partly shrunk. Closing has to cancel
    // the rest of it and restore the back's full width, or the later steps would turn the card up
    // after all.
    card.OpenCard(false);
    f.clock().Advance(0.5);
    EXPECT_FALSE(card.IsOppened());
    EXPECT_FALSE(card.Flipping());
    EXPECT_EQ(card.backImage->GetNode().LocalScale().x, 1);
}

TEST(CardView, TheLinksAnswerForPilesAndRoots) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardItem& empty = *f.View(Piles::Foundation(0));
    EXPECT_FALSE(empty.HasChildCard());
    // On an empty pile the topmost card is the place itself, not null, so callers can use the
    // result as the parent of the next card.
    EXPECT_EQ(empty.GetChildesCard(), &empty);
    CardItem& column = *f.View(Piles::Column(2));  // 33 10 26
    EXPECT_TRUE(column.HasChildCard());
    std::vector<int> above;
    // The list starts with the card above the one asked and leaves that card itself out.
    for (CardItem* c : f.View(33)->GetChildCardsList()) above.push_back(c->Id());
    EXPECT_EQ(above, (std::vector<int>{10, 26}));
    // FirstCard called on the top card goes all the way down to the column's place, not to 33, the
    // lowest real card.
    EXPECT_EQ(f.View(26)->FirstCard(), &column);
    EXPECT_EQ(f.View(26)->GetParentCard(), f.View(10));
    EXPECT_EQ(f.View(26)->GetRootCard(), &column);
    // A place has no suit, so it is neither red nor black; one answer must not be taken as the
    // negation of the other.
    EXPECT_FALSE(column.IsRedSuit());
    EXPECT_FALSE(column.IsBlackSuit());
}

TEST(CardView, AColumnRootTakesTheGapOfTheOrientationItIsLaidOutIn) {
    TableFixture portrait;
    portrait.View(Piles::Column(0));
    ASSERT_TRUE(portrait.Start());
    // The gap is negative because each card hangs lower than the one it lies on: 40 units in
    // portrait, 20 in landscape.
    EXPECT_EQ(portrait.View(Piles::Column(0))->offsetForAllChilds, (Engine::Vec2{0, -40}));
    TableFixture landscape(1920, 1080);
    ASSERT_TRUE(landscape.Start());
    EXPECT_EQ(landscape.View(Piles::Column(0))->offsetForAllChilds, (Engine::Vec2{0, -20}));
}

TEST(CardView, TheHeaderCountsACardOnItsWayUpAsOpen) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    // The clock is not stepped after this, so the card still shows its back when the record is
    // taken. The record has to hold the state the flip is heading for, or a save or undo step made
    // during the flip would bring the card back face down.
    f.View(13)->OpenCardAnim(true);
    CardHeader& header = *f.View(Piles::Column(1))->GetNode().Get<CardHeader>();
    const auto& record = header.GetAllChildCard();
    EXPECT_EQ(record->id, Piles::Column(1));
    EXPECT_EQ(record->cards, (std::vector<StepRecord>{{13, 0, 0, true}, {48, 0, 0, true}}));
    // With nothing changed in between, the second call hands out the same record object and not an
    // equal copy.
    EXPECT_EQ(header.GetAllChildCard().get(), record.get());
}

TEST(CardView, TheFactoryNamesTheCardAndShowsItsFace) {
    TableFixture f;
    CardViewFactory factory(f.table().GetScene().OriginCard, *f.table().GetScene().Board);
    // The arguments after the open flag are suit and rank, and the id agrees with them: suit 2,
    // rank 3 gives 2 * 13 + 3 = 29.
    CardItem* card = factory.CreateCard(29, true, 2, 3);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetNode().Name(), "Card id: 29");
    EXPECT_TRUE(card->IsOppened());
    EXPECT_TRUE(card->faceImage->GetNode().ActiveSelf());
    CardImage& look = *card->cardImage();
    const Engine::SpriteRef rank = look.Rank->GetSprite();
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->Name(), "rank_3");
    EXPECT_EQ(look.Suit->GetSprite()->Name(), "suit_2");
    EXPECT_EQ(look.Main->GetSprite()->Name(), "suit_2");
}

TEST(CardView, CourtsShowTheirPictureAndTheRestTheirSuit) {
    TableFixture f;
    CardViewFactory factory(f.table().GetScene().OriginCard, *f.table().GetScene().Board);
    // Both cards share suit 3, so only the rank, 12 against 10, can account for the different main
    // picture.
    CardItem* queen = factory.CreateCard(51, true, 3, 12);
    CardItem* ten = factory.CreateCard(49, true, 3, 10);
    const CardFace& face = *queen->cardImage()->DefaultFace;
    EXPECT_EQ(queen->cardImage()->Main->GetSprite(), face.JQKs[7]);
    EXPECT_EQ(ten->cardImage()->Main->GetSprite(), face.Suits[3]);
    // Red suits draw the rank sign red, black ones black.
    EXPECT_EQ(queen->cardImage()->Rank->GetColor(), face.Black);
    CardItem* heart = factory.CreateCard(5, true, 0, 5);
    EXPECT_EQ(heart->cardImage()->Rank->GetColor(), face.Red);
}

TEST(CardView, SevenWasteCardsShowTheTopThreeFannedAndOnlyTheTopTakesTouches) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    // The seven draws come without a pause, so later cards set off while earlier ones are still
    // moving; positions mean something only after Settle.
    for (int i = 0; i < 7; ++i) f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    const std::vector<int> waste = f.Pile(Piles::Waste);
    ASSERT_EQ(waste.size(), 7u);
    std::vector<float> x;
    for (int id : waste) x.push_back(f.View(id)->GetNode().WorldPosition().x);
    // The five lowest cards lie on one spot. The sixth is 75 units to the right and the seventh
    // 150, so the top three show side by side.
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(x[static_cast<size_t>(i)], x[0], 0.5f) << i;
    EXPECT_NEAR(x[5], x[0] + 75, 0.5f);
    EXPECT_NEAR(x[6], x[0] + 150, 0.5f);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(f.View(waste[static_cast<size_t>(i)])->AllowClick()) << i;
    EXPECT_TRUE(f.View(waste[6])->AllowClick());
    // Stock cards leave the pointer to the stock place.
    for (int id : f.Pile(Piles::Stock)) EXPECT_FALSE(f.View(id)->AllowClick()) << id;
}

TEST(CardView, TwoWasteCardsAreBothFanned) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    f.table().OnDeckClick();
    f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    const std::vector<int> waste = f.Pile(Piles::Waste);
    ASSERT_EQ(waste.size(), 2u);
    // With fewer than three cards the fan still starts at the lowest one: the first stays put and
    // the second moves 75 units.
    EXPECT_NEAR(f.View(waste[1])->GetNode().WorldPosition().x - f.View(waste[0])->GetNode().WorldPosition().x, 75,
                0.5f);
}

TEST(CardView, PuttingADrawnCardBackTurnsItDownOnTheStock) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    // The returned id is that of the card put back, 34, which was the only card in the waste.
    EXPECT_EQ(f.table().GetScene().DeckContainer->ShiftDeck(false), 34);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Stock).back(), 34);
    EXPECT_FALSE(f.View(34)->IsOppened());
    EXPECT_TRUE(f.Pile(Piles::Waste).empty());
}

TEST(CardView, TurningBackTheWholeWasteAndUndoingIt) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    const std::vector<int> stock = f.Pile(Piles::Stock);
    // The stock holds 24 cards after the deal, so this empties it and the turn that follows moves
    // the whole waste.
    for (int i = 0; i < 24; ++i) f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    f.table().OnDeckTurn();
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Stock), stock) << "the first card drawn is on top again";
    for (int id : stock) EXPECT_FALSE(f.View(id)->IsOppened());
    EXPECT_EQ(f.data().CountDeckTurn, 1);
    f.table().UndoGame();
    ASSERT_TRUE(f.Settle());
    const std::vector<int> waste = f.Pile(Piles::Waste);
    ASSERT_EQ(waste.size(), 24u);
    // Piles are listed from the bottom up. The bottom card of the stock is drawn last, so undoing
    // the turn must leave it on top of the waste.
    EXPECT_EQ(waste.back(), stock.front());
    // Undo has to restore the fan too: the top card lies 150 units right of the third from the
    // top.
    EXPECT_NEAR(f.View(waste[23])->GetNode().WorldPosition().x - f.View(waste[21])->GetNode().WorldPosition().x, 150,
                0.5f);
    EXPECT_EQ(f.data().CountDeckTurn, 0);
    EXPECT_TRUE(f.table().ModelMatchesViews());
}

TEST(CardView, CumulativeVegasLocksTheStockAtTheTapThatEmptiesIt) {
    TableFixture f(1080, 1920, "", [](GameDataManager& d) { d.Mode = ScoringMode::CumulativeVegasSet; });
    ASSERT_TRUE(f.Start());
    CardItemsDeck& deck = *f.table().GetScene().DeckContainer;
    EXPECT_FALSE(deck.ShowsRefresh());  // no turn back in this mode at all
    // The refresh picture is put on by hand, so the checks below show that the 24th tap takes it
    // away and that the 23 before it leave it alone.
    deck.SetDeckImage(true);
    for (int i = 0; i < 23; ++i) deck.Tap();
    EXPECT_TRUE(deck.ShowsRefresh());
    deck.Tap();
    EXPECT_FALSE(deck.ShowsRefresh());
    EXPECT_EQ(deck.image->GetSprite(), deck.sprire_lock);
}

TEST(CardView, AMoveAlreadyInPlaceSnapsAtOnceAndFinishesOnce) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardItem& card = *f.View(29);
    int done = 0;
    card.ShowMove(*card.GetNode().Parent(), {2, 0}, [&] { ++done; });
    // One step is enough to land exactly on the target and run the callback. The later steps make
    // sure a finished move does not report again.
    f.clock().Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(card.GetNode().LocalPosition(), (Engine::Vec3{2, 0, 0}));
    f.clock().Step(5);
    EXPECT_EQ(done, 1);
}

TEST(CardView, AReplacingMoveRunsTheRestoringPartOfTheOneItReplaces) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardItem& card = *f.View(29);
    Engine::Node& far = f.View(Piles::Foundation(3))->GetNode();
    int restored = 0, firstDone = 0, secondDone = 0;
    card.ShowMove(far, {0, 0}, [&] { ++firstDone; }, [&] { ++restored; });
    f.clock().Step();
    card.ShowMove(*card.GetNode().Parent(), {0, 0}, [&] { ++secondDone; });
    // Checked before the clock moves again: the restoring part runs inside the second ShowMove.
    // The first move's finishing callback is never run, so anything that must be put back in
    // either case belongs in the restoring part.
    EXPECT_EQ(restored, 1);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST(CardView, ReSpacingOnlyRetargetsACardOnItsWay) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardItem& card = *f.View(29);
    Engine::Node& far = f.View(Piles::Foundation(3))->GetNode();
    int done = 0;
    card.ShowMove(far, {0, 0}, [&] { ++done; });
    f.clock().Step();
    // Unlike a second ShowMove, this keeps the callback of the move under way. The card ends at
    // the new target and the first move still reports once.
    card.ShowRespace(*card.GetNode().Parent(), {0, 0});
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(card.GetNode().LocalPosition(), (Engine::Vec3{0, 0, 0}));
}

TEST(CardView, TheHintSpeedHoldsForEveryMoveUntilTheNextChoice) {
    TableFixture f;
    CardMoveSmooth& smooth = *f.table().MoveSmooth();
    smooth.SetMovingSpeed(MoveSpeedType::Hint);
    EXPECT_EQ(smooth.GetSmoothSpeed(), smooth.speedHint);
    smooth.SetMovingSpeed(static_cast<MoveSpeedType>(12));
    // The new type is recorded, yet the speed stays that of the hint.
    EXPECT_EQ(smooth.GetSmoothSpeed(), smooth.speedHint);
    EXPECT_EQ(static_cast<int>(smooth.currentSpeedType), 12);
}

TEST(CardView, ASecondShakeEndsWithTheFirstAtTheFirstRestingPlace) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardItem& card = *f.View(29);
    const Engine::Vec3 rest = card.GetNode().LocalPosition();
    card.ShowShake();
    f.clock().StepBy(0.1);
    card.ShowShake();
    // This is 0.16 s after the first call but only 0.06 s after the second, so the second shake
    // neither restarts nor extends the first.
    f.clock().StepBy(0.06);
    EXPECT_FALSE(card.shaker->shaking);
    // The second call came while the card could be off its place. Taking that spot as the resting
    // place would make the card drift with repeated shakes.
    EXPECT_EQ(card.GetNode().LocalPosition(), rest);
}

TEST(CardView, UnBlinkLeavesASinglePulseAloneAndFadesAHeldGlow) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardBlinkAnim& single = *f.View(29)->blinker;
    single.Blink(false);
    f.clock().StepBy(0.3);
    const float level = single.level;
    // A single pulse ends by itself, so UnBlink must not touch its level. By the check of active,
    // 0.3 + 1.1 = 1.4 s have passed, just beyond the pulse's length.
    single.UnBlink();
    EXPECT_EQ(single.level, level);
    f.clock().Advance(1.1);
    EXPECT_FALSE(single.active) << "a single pulse lasts about 1.33 s";
    CardBlinkAnim& held = *f.View(48)->blinker;
    held.Blink(true);
    f.clock().Advance(2);
    EXPECT_TRUE(held.active);
    // A held glow stays at full strength after 2 s. Only UnBlink starts its fade, which is over
    // within 0.7 s.
    EXPECT_EQ(held.image->GetColor().a, 1);
    held.UnBlink();
    f.clock().Advance(0.7);
    EXPECT_FALSE(held.active);
}

TEST(CardView, TheSaluteSparksDrawTheSuitSpriteItselfAndGo) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    // Drops the sounds made so far, so that the list read below holds the salute's alone.
    f.TakeSounds();
    CardItem& ace = *f.View(14);
    ace.ShowSalute(true);
    CardSalute& salute = *ace.salute;
    ASSERT_EQ(salute.LiveSparks(), CardSalute::Sparks);
    const Engine::Node& spark = *salute.GetNode().Child(0);
    EXPECT_EQ(spark.Get<Engine::Image>()->GetSprite(), ace.cardImage()->Suit->GetSprite());
    EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Card_Found"});
    f.clock().Advance(1);
    EXPECT_EQ(salute.LiveSparks(), 0);
}

TEST(CardView, ATapIsAPressThenAClickAndADragNeverClicks) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    f.TakeSounds();
    CallLog log;
    CardItem& card = *f.View(29);
    card.AttachListener(log);
    const Engine::Vec2 at = card.faceImage->GetNode().RectCenterWorld().XY();
    f.world().Pointer().Tap(at);
    f.clock().Step();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"press 29", "click 29"}));
    EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Card_Touch"});
    log.calls.clear();
    // The drag moves in three steps, which gives the three plain entries between start and end. No
    // click may follow, or letting go of a dragged card would also count as a tap on it.
    f.world().Pointer().Drag(at, at + Engine::Vec2{0, -300}, 3);
    f.clock().Step();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"press 29", "drag start 29", "drag", "drag", "drag", "drag end 29"}));
}

TEST(CardView, ACoveredWasteCardOnlyShakes) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    f.table().OnDeckClick();
    f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    f.TakeSounds();
    CallLog log;
    CardItem& under = *f.View(34);
    under.AttachListener(log);
    // Covered waste cards normally take no touches. Allowing them here lets the tap reach the
    // handler, whose own check is what this test is about.
    under.SetAllowClick(true);
    // The card on top lies 75 units to the right, so a point 50 left of the centre falls on the
    // part of 34 that still shows.
    f.world().Pointer().Tap(under.faceImage->GetNode().RectCenterWorld().XY() - Engine::Vec2{50, 0});
    f.clock().Step();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(under.shaker->shaking);
    EXPECT_TRUE(f.TakeSounds().empty());
}

TEST(CardView, SceneCallbacksAreOnePerNode) {
    TableFixture f;
    Engine::Node& node = f.world().CreateNode("Cursor");
    // Repeated calls for a node must return the same object, so that callbacks added in different
    // places end up together.
    EXPECT_EQ(&SceneCallbacks::Get(node), &SceneCallbacks::Get(node));
}

}  // namespace
