/*
 * Checks how the table answers drops, drags, deck presses and automatic collecting. Boards come
 * from the first deal or from saved piles, and actions arrive as pointer drags or as direct calls
 * on the table. An action starts animations, so the tests let the table settle before they read
 * piles, the step log in ClickCard, sounds and positions. ModelMatchesViews then confirms in many
 * of them that the cards on screen still agree with the piles. Where several actions share one
 * fixture, their order matters, because a later one builds on the board the earlier ones left.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "TableFixture.h"
#include "engine/core/Node.h"
#include "table/InputBlocker.h"

namespace {

// The first deal's column tops: 29, 48, 26 (king of diamonds), 14 (ace of diamonds), 38 (queen
// of clubs), 22, 40 (ace of spades).
constexpr int AceOfDiamonds = 14;
constexpr int AceOfSpades = 40;
constexpr int QueenOfClubs = 38;
constexpr int KingOfDiamonds = 26;

void NoAutoCollect(GameDataManager& data) { data.IsAutoMoveSet = false; }

Engine::Vec3 WorldOf(TableFixture& f, int id) { return f.View(id)->GetNode().WorldPosition(); }

// Moves just the card's node. The piles stay as they were, so DropTargets can be asked about a
// place without a drag or a drop.
void PutAt(TableFixture& f, int id, Engine::Vec3 at) { f.View(id)->GetNode().SetWorldPosition(at); }

bool Offered(TableFixture& f, int card, int target) {
    const std::vector<int> ids = f.table().DropTargets(*f.View(card));
    return std::find(ids.begin(), ids.end(), target) != ids.end();
}

TEST(TableInput, ADropAtExactlyTheRadiusIsRefusedAndJustInsideIsOffered) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    const float r = f.table().DropRadius();
    const Engine::Vec3 king = WorldOf(f, KingOfDiamonds);
    struct Case {
        float along;
        bool offered;
    };
    for (Case c : {Case{1.0f, false}, Case{0.99f, true}, Case{1.01f, false}, Case{0.0f, true}}) {
        // Shifts the queen straight down from the king, so the distance lies along one axis: with
        // a radius of 100, an along of 0.99 puts her 99 away.
        const Engine::Vec3 at{king.x, king.y - c.along * r, king.z};
        PutAt(f, QueenOfClubs, at);
        const float d = Engine::Vec3::Distance(WorldOf(f, QueenOfClubs), king);
        // Subtracting the radius from king.y can round. If the measured distance were a hair off,
        // the case would no longer test the border, so it demands exact equality first.
        if (c.along == 1.0f) {
            ASSERT_EQ(d, r) << "the case needs a distance of exactly the radius";
        }
        EXPECT_EQ(Offered(f, QueenOfClubs, KingOfDiamonds), c.offered) << "at " << c.along << " radius";
    }
}

TEST(TableInput, ACardsOwnPileIsNeverOfferedAndTheNearestComesFirst) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    // Right on its own place: its own column (top 39 under it) is never among the targets.
    const std::vector<int> ids = f.table().DropTargets(*f.View(QueenOfClubs));
    // Cards of one pile share the same FirstCard, so comparing it rules out the whole column and
    // not just the card underneath.
    for (int id : ids) EXPECT_NE(f.View(id)->FirstCard(), f.View(QueenOfClubs)->FirstCard()) << id;
    // Between two columns, nearer the king: the king first.
    const Engine::Vec3 king = WorldOf(f, KingOfDiamonds);
    const Engine::Vec3 ace = WorldOf(f, AceOfDiamonds);
    // At 0.3 of the way the king is 0.3 of the gap away and the ace 0.7, which fixes the order.
    // The ace is listed although a queen cannot lie on it: DropTargets goes by place, and a listed
    // target need not be a legal move.
    PutAt(f, QueenOfClubs, king + (ace - king) * 0.3f);
    const std::vector<int> between = f.table().DropTargets(*f.View(QueenOfClubs));
    ASSERT_GE(between.size(), 2u);
    EXPECT_EQ(between[0], KingOfDiamonds);
    EXPECT_EQ(between[1], AceOfDiamonds);
}

TEST(TableInput, DragAndDropMovesTheCardAndARefusedDropFliesItBack) {
    TableFixture f(1080, 1920, "", NoAutoCollect);
    ASSERT_TRUE(f.Start());
    struct Case {
        const char* what;
        int card;
        int near;
        bool moves;
    };
    // The queen dropped on the king moves; the ace of spades near its own column or on a
    // column it cannot take flies back.
    for (Case c : {Case{"ace near own pile", AceOfSpades, AceOfSpades, false},
                   Case{"ace onto a black three", AceOfSpades, 29, false},
                   Case{"queen onto king", QueenOfClubs, KingOfDiamonds, true}}) {
        // FirstCard is the pile's root, whose id names the pile. The cases share one board, so the
        // two refused drops come first and leave it unchanged for the queen's move.
        const std::vector<int> before = f.Pile(f.View(c.card)->FirstCard()->Id());
        const size_t steps = f.data().ClickCard.cards.size();
        f.TakeSounds();
        const Engine::Vec3 to = WorldOf(f, c.near);
        // The card follows the pointer frame by frame.
        f.PointerDrag(c.card, {to.x + 5, to.y - 20});
        ASSERT_TRUE(f.Settle()) << c.what;
        EXPECT_EQ(f.table().DraggedCard(), nullptr) << c.what;
        EXPECT_TRUE(f.View(c.card)->AllowClick()) << c.what;
        if (c.moves) {
            EXPECT_EQ(f.View(c.card)->parentCard()->Id(), c.near) << c.what;
            EXPECT_EQ(f.data().ClickCard.cards.size(), steps + 1) << c.what;
            EXPECT_TRUE(f.table().History().CanUndo());
        } else {
            EXPECT_EQ(f.Pile(f.View(c.card)->FirstCard()->Id()), before) << c.what;
            EXPECT_EQ(f.data().ClickCard.cards.size(), steps) << c.what;
            const std::vector<std::string> sounds = f.TakeSounds();
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Card_Miss"), sounds.end()) << c.what;
            // Back at its place, not where the pointer let go.
            const Engine::Vec3 place = f.View(c.card)->parentCard()->GetNode().WorldPosition();
            // The card is measured against its parent, and a fanned card lies a little off that,
            // hence a limit of one drop radius instead of equality.
            EXPECT_LT(Engine::Vec3::Distance(WorldOf(f, c.card), place), f.table().DropRadius()) << c.what;
        }
        EXPECT_TRUE(f.table().ModelMatchesViews()) << c.what;
    }
}

TEST(TableInput, ARunDraggedByItsMiddleCardTakesTheCardsOnItAndLeavesTheOthers) {
    // First column: the king of spades, the queen of hearts, the jack of spades; the king of
    // clubs alone in the second. The queen is taken from the middle of the run.
    constexpr int KingOfSpades = 52, QueenOfHearts = 12, JackOfSpades = 50, KingOfClubs = 39;
    // The other 48 cards go face down into the stock, so the board holds the full deck.
    std::vector<std::pair<int, bool>> stock;
    for (int id = 1; id <= 52; ++id)
        if (id != KingOfSpades && id != QueenOfHearts && id != JackOfSpades && id != KingOfClubs)
            stock.push_back({id, false});
    TableFixture f(1080, 1920,
                   Boards::Save({Boards::Pile(-105, {{KingOfSpades, true}, {QueenOfHearts, true}, {JackOfSpades, true}}),
                                 Boards::Pile(-106, {{KingOfClubs, true}}), Boards::Pile(-100, stock)}),
                   NoAutoCollect);
    ASSERT_TRUE(f.Start());
    // Taken by the strip of the queen that the jack leaves showing, as a hand would.
    Engine::Vec2 grip = f.View(QueenOfHearts)->GetNode().RectCenterWorld().XY();
    // Starts at the queen's centre, which the jack may cover, and climbs 4 units at a time until
    // the jack no longer contains the point. The bound of 100 steps ends the search after 400
    // units, and the next assertion fails if the grip has left the queen.
    for (int i = 0; i < 100 && f.View(JackOfSpades)->GetNode().RectContainsWorld(grip); ++i) grip.y += 4;
    ASSERT_TRUE(f.View(QueenOfHearts)->GetNode().RectContainsWorld(grip));
    const Engine::Vec3 to = WorldOf(f, KingOfClubs);
    f.PointerDrag(grip, {to.x + 5, to.y - 20});
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Column(0)), std::vector<int>{KingOfSpades});
    EXPECT_EQ(f.Pile(Piles::Column(1)), (std::vector<int>{KingOfClubs, QueenOfHearts, JackOfSpades}));
    // The jack lies fanned on the queen, not where the pointer let go.
    const Engine::Vec3 queen = WorldOf(f, QueenOfHearts);
    EXPECT_LT(Engine::Vec3::Distance(WorldOf(f, JackOfSpades), queen), f.table().DropRadius());
    EXPECT_GT(queen.y, WorldOf(f, JackOfSpades).y);
    ASSERT_EQ(f.data().ClickCard.cards.size(), 1u);
    // Two cards moved but one step is logged. It names the queen, the king she went to and the
    // king she left; the jack travels with her, and the single undo below brings both back.
    EXPECT_EQ(f.data().ClickCard.cards[0], (StepRecord{QueenOfHearts, KingOfClubs, KingOfSpades, true}));
    EXPECT_TRUE(f.table().ModelMatchesViews());
    f.table().UndoGame();
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Column(0)), (std::vector<int>{KingOfSpades, QueenOfHearts, JackOfSpades}));
    EXPECT_EQ(f.Pile(Piles::Column(1)), std::vector<int>{KingOfClubs});
}

TEST(TableInput, AutoCollectFollowsAFoundationMoveUnderTheBlockOnlyWhenSwitchedOn) {
    for (bool on : {true, false}) {
        TableFixture f(1080, 1920, "", [on](GameDataManager& d) { d.IsAutoMoveSet = on; });
        ASSERT_TRUE(f.Start());
        f.table().OnCardClick(*f.View(AceOfDiamonds));
        // Read right after the click, before a frame is stepped: the block has to be up at once,
        // or a touch could slip in before the collecting starts.
        EXPECT_EQ(InputBlocker::IsShown(), on);
        EXPECT_EQ(f.table().AutoCollecting(), on);
        ASSERT_TRUE(f.Settle());
        // A settled table does not prove that the run is over, so its end is awaited separately,
        // and then the last card's flight.
        ASSERT_TRUE(f.StepUntil([&] { return !f.table().AutoCollecting(); }));
        ASSERT_TRUE(f.Settle());
        EXPECT_FALSE(InputBlocker::IsShown());
        const bool spadeUp = f.View(AceOfSpades)->CardInFoundationStack();
        EXPECT_EQ(spadeUp, on);
        // With the switch on, the ace of spades follows the ace of diamonds and is logged as a
        // step of its own.
        EXPECT_EQ(f.data().ClickCard.cards.size(), on ? 2u : 1u);
        EXPECT_TRUE(f.table().ModelMatchesViews());
    }
}

TEST(TableInput, ACompleteSuitTakesNothingAndAnAceGoesToTheFirstEmptyFoundation) {
    std::vector<std::pair<int, bool>> hearts;
    for (int r = 1; r <= 13; ++r) hearts.push_back({r, true});
    // Ids 15 to 52 without 27 and 40 make 36 cards; with thirteen hearts and three aces that is
    // the full 52.
    std::vector<std::pair<int, bool>> stock;
    for (int id = 15; id <= 52; ++id)
        if (id != 27 && id != 40) stock.push_back({id, false});
    const std::string saved = Boards::Save({Boards::Pile(-101, hearts), Boards::Pile(-105, {{14, true}}),
                                            Boards::Pile(-106, {{27, true}}), Boards::Pile(-107, {{40, true}}),
                                            Boards::Pile(-100, stock)});
    TableFixture f(1080, 1920, saved);
    ASSERT_TRUE(f.Start());
    // The first batch ends after its first ace: one ace goes, the others follow batch by batch.
    const std::vector<CardItem*> batch = f.table().TableauTopsToFoundation();
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0]->Id(), 14);
    // The first foundation holds all the hearts, so the first empty one is the second. The call
    // sets the target but moves nothing; the click below does that.
    EXPECT_EQ(batch[0]->TargetID, Piles::Foundation(1));
    f.table().OnCardClick(*f.View(14));
    ASSERT_TRUE(f.StepUntil([&] { return !f.table().AutoCollecting() && f.table().IsSettled(); }));
    EXPECT_EQ(f.Pile(Piles::Foundation(1)), std::vector<int>{14});
    EXPECT_EQ(f.Pile(Piles::Foundation(2)), std::vector<int>{27});
    EXPECT_EQ(f.Pile(Piles::Foundation(3)), std::vector<int>{40});
    EXPECT_EQ(f.Pile(Piles::Foundation(0)).size(), 13u);
}

}  // namespace

namespace {

TEST(TableInput, EachActionWeighsOnTheStuckMeter) {
    // The queen of clubs on the king of hearts, the king of diamonds, the ace of hearts alone,
    // the king of clubs; the queen of diamonds on top of the stock, the queen of hearts under it.
    std::vector<std::pair<int, bool>> stock;
    for (int id = 2; id <= 52; ++id)
        if (id != 12 && id != 13 && id != 25 && id != 26 && id != 38 && id != 39) stock.push_back({id, false});
    // The end of the list is the top of the stock, so 25 is drawn first and 12 second, which
    // leaves 12 on top of the waste for the later drop.
    stock.push_back({12, false});
    stock.push_back({25, false});
    const std::string saved =
        Boards::Save({Boards::Pile(-105, {{13, true}, {38, true}}), Boards::Pile(-106, {{26, true}}),
                      Boards::Pile(-107, {{1, true}}), Boards::Pile(-108, {{39, true}}), Boards::Pile(-100, stock)});
    TableFixture f(1080, 1920, saved, NoAutoCollect);
    ASSERT_TRUE(f.Start());
    struct Step {
        const char* what;
        // ASSERT_TRUE inside one of these functions leaves just that function on failure; the loop
        // below still settles the table and checks the weight.
        std::function<void()> act;
        int weight;
    };
    GameManager& t = f.table();
    // The steps depend on their order. Undo adds 5 and does not give back the weight of the move
    // it reverses: a column move and its undo leave the meter 20 higher. The two undos in a row
    // take back the waste move and then the queen's move, so that she can be dropped on the king
    // once more.
    const std::vector<Step> steps{
        {"draw", [&] { t.OnDeckClick(); }, 10},
        {"another draw", [&] { t.OnDeckClick(); }, 10},
        {"face-up card onto a column", [&] { ASSERT_TRUE(t.DropCard(38, 26)); }, 15},
        {"undo", [&] { t.UndoGame(); }, 5},
        {"the same again", [&] { ASSERT_TRUE(t.DropCard(38, 26)); }, 15},
        {"out of the waste", [&] { ASSERT_TRUE(t.DropCard(12, 39)); }, -25},
        {"undo", [&] { t.UndoGame(); }, 5},
        {"undo", [&] { t.UndoGame(); }, 5},
        {"the queen once more", [&] { ASSERT_TRUE(t.DropCard(38, 26)); }, 15},
        {"a card lying on its pile root", [&] { t.OnCardClick(*f.View(1)); }, -35},
    };
    for (const Step& s : steps) {
        const int before = f.data().IdleMoves();
        s.act();
        ASSERT_TRUE(f.Settle()) << s.what;
        EXPECT_EQ(f.data().IdleMoves() - before, s.weight) << s.what;
    }
}

}  // namespace

namespace {

// Everything in the foundations but the two of hearts and the three of hearts, left in the
// stock.
std::string TwoInTheStock() {
    std::vector<PileRecord> piles;
    for (int f = 0; f < 4; ++f) {
        std::vector<std::pair<int, bool>> suit;
        // For f = 0 just the ace, id 1, passes; the other suits pass whole, so f = 1 gives 14 to
        // 26.
        for (int r = 1; r <= 13; ++r)
            if (f > 0 || r == 1) suit.push_back({f * 13 + r, true});
        piles.push_back(Boards::Pile(-101 - f, suit));
    }
    std::vector<std::pair<int, bool>> column;
    // The hearts from the four to the king lie face up in the first column, which completes the
    // deck beside the two stock cards.
    for (int id = 4; id <= 13; ++id) column.push_back({id, true});
    piles.push_back(Boards::Pile(-105, column));
    piles.push_back(Boards::Pile(-100, {{2, false}, {3, false}}));
    return Boards::Save(piles);
}

TEST(TableInput, DrawThreeWithTwoLeftDrawsBothAndLogsTwo) {
    TableFixture f(1080, 1920, TwoInTheStock(), [](GameDataManager& d) {
        d.IsOneCardSet = false;
        d.IsAutoMoveSet = false;
    });
    ASSERT_TRUE(f.Start());
    f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    EXPECT_TRUE(f.Pile(Piles::Stock).empty());
    EXPECT_EQ(f.Pile(Piles::Waste).size(), 2u);
    ASSERT_EQ(f.data().ClickCard.cards.size(), 1u);
    // For a draw, parentID holds the number of cards drawn, not a card: 2 here, although three
    // were asked for.
    EXPECT_EQ(f.data().ClickCard.cards[0].parentID, 2);
}

TEST(TableInput, RecyclesEachScoringModeAllows) {
    struct Case {
        ScoringMode mode;
        int allowed;
    };
    // The loop tries five times, so 5 means that no recycle was refused, not that five is the
    // limit. Vegas is refused at the third try and the cumulative mode at the first.
    for (Case c : {Case{ScoringMode::Standard, 5}, Case{ScoringMode::Vegas, 2}, Case{ScoringMode::CumulativeVegasSet, 0}}) {
        TableFixture f(1080, 1920, TwoInTheStock(), [c](GameDataManager& d) {
            d.Mode = c.mode;
            d.IsAutoMoveSet = false;
        });
        ASSERT_TRUE(f.Start());
        int recycled = 0;
        for (int i = 0; i < 5; ++i) {
            // Two presses empty the stock of two, and a successful recycle puts both cards back,
            // so the next round starts from the same position.
            f.table().OnDeckClick();
            ASSERT_TRUE(f.Settle());
            f.table().OnDeckClick();
            ASSERT_TRUE(f.Settle());
            ASSERT_TRUE(f.Pile(Piles::Stock).empty());
            f.TakeSounds();
            f.table().OnDeckTurn();
            ASSERT_TRUE(f.Settle());
            const std::vector<std::string> sounds = f.TakeSounds();
            const bool missed = std::find(sounds.begin(), sounds.end(), "Card_Miss") != sounds.end();
            // Success is read from the refilled stock. After a refusal the stock stays empty and
            // the loop stops.
            if (f.Pile(Piles::Stock).size() == 2u) {
                ++recycled;
                EXPECT_FALSE(missed);
            } else {
                EXPECT_TRUE(missed) << "refused with the miss sound";
                break;
            }
        }
        EXPECT_EQ(recycled, c.allowed) << static_cast<int>(c.mode);
    }
}

}  // namespace

namespace {

TEST(TableInput, AutoCollectLooksAgainAtEachCardJustBeforeMovingIt) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    f.table().OnCardClick(*f.View(AceOfDiamonds));
    ASSERT_TRUE(f.table().AutoCollecting());
    // The ace of spades, chosen at the start of the run, goes up another way during its wait.
    ASSERT_TRUE(f.table().DropCard(AceOfSpades, Piles::Foundation(1)));
    ASSERT_TRUE(f.StepUntil([&] { return !f.table().AutoCollecting() && f.table().IsSettled(); }));
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), std::vector<int>{AceOfDiamonds});
    EXPECT_EQ(f.Pile(Piles::Foundation(1)), std::vector<int>{AceOfSpades});
    // One step for each ace: the run must skip the ace of spades when its turn comes, or the card
    // would be moved and logged a second time.
    EXPECT_EQ(f.data().ClickCard.cards.size(), 2u);
    EXPECT_TRUE(f.table().ModelMatchesViews());
    EXPECT_FALSE(InputBlocker::IsShown());
}

}  // namespace
