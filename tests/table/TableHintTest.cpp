/*
 * Plays whole games through TableFixture to check what a hint shows and what it must leave as it
 * was. The usual course is to start a board, take snapshots of positions, faces and the player's
 * record, call HintGame, step frames until the table settles, and compare. Three outcomes are
 * covered: a card flown to its target and back, a blink and shake on the stock, and an offer of
 * props with the miss sound. Two further tests run a demonstration into an undo and into the idle
 * timer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Boards.h"
#include "TableFixture.h"
#include "engine/core/Node.h"
#include "rules/HintMoveCardCommand.h"
#include "table/view/CardBlinkAnim.h"
#include "table/view/CardShakerAnim.h"

namespace {

// The first deal's column tops: 29, 48, 26, 14 (ace of diamonds, on the face-down six of
// clubs), 38, 22, 40 (ace of spades).
constexpr int AceOfDiamonds = 14;
// Ids run through the suits thirteen at a time, ace to king, in the order hearts, diamonds, clubs,
// spades: 32 is 26 + 6, the six of clubs, and 40 is 39 + 1, the ace of spades.
constexpr int SixOfClubs = 32;
constexpr int AceOfSpades = 40;

// With the switch on, sending up one ace makes the other follow by itself, and the undo test would
// have no ace of spades left to hint at.
void NoAutoCollect(GameDataManager& data) { data.IsAutoMoveSet = false; }

Engine::Vec3 WorldOf(TableFixture& f, int id) { return f.View(id)->GetNode().WorldPosition(); }

float Away(TableFixture& f, int id, Engine::Vec3 from) { return Engine::Vec3::Distance(WorldOf(f, id), from); }

// Ids come out in ascending order, so comparing the result with a one-element vector also proves
// that no other card shakes.
std::vector<int> Shaking(TableFixture& f) {
    std::vector<int> ids;
    for (int id = 1; id <= 52; ++id)
        if (f.View(id)->shaker->shaking) ids.push_back(id);
    return ids;
}

// Reads active, which is separate from held: the stock hint blinks a card without holding it,
// while a demonstrated card is held during its flight.
std::vector<int> Blinking(TableFixture& f) {
    std::vector<int> ids;
    for (int id = 1; id <= 52; ++id)
        if (f.View(id)->blinker->active) ids.push_back(id);
    return ids;
}

// What a hint must leave alone: the player's record of the game.
struct Record {
    int move, score, idle, hints;
    size_t steps;
    bool canUndo;
};

// The braces fill Record by position, so the values must keep the order of its fields; two swapped
// ints would still compile.
Record RecordOf(TableFixture& f) {
    return {f.data().Move,       f.data().Score, f.data().IdleMoves(), f.data().UseHintTimes,
            f.data().ClickCard.cards.size(), f.table().History().CanUndo()};
}

// Does not compare hints: a flown demonstration raises that count by one while the other outcomes
// keep it, so callers check it themselves.
void ExpectSameRecord(const Record& a, const Record& b, const char* what = "") {
    EXPECT_EQ(a.move, b.move) << what;
    EXPECT_EQ(a.score, b.score) << what;
    EXPECT_EQ(a.idle, b.idle) << what;
    EXPECT_EQ(a.steps, b.steps) << what;
    EXPECT_EQ(a.canUndo, b.canUndo) << what;
}

TEST(TableHint, AHintFliesTheCardTowardsItsTargetAndPutsItBackWithoutRecordingAMove) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    const std::vector<MoveStep> hints = f.table().GetHints();
    ASSERT_EQ(hints.size(), 1u);
    ASSERT_EQ(hints[0].CardId, AceOfDiamonds);
    ASSERT_EQ(hints[0].TargetId, Piles::Foundation(0));
    const Engine::Vec3 home = WorldOf(f, AceOfDiamonds);
    const Engine::Vec3 target = WorldOf(f, Piles::Foundation(0));
    const float toTarget = Engine::Vec3::Distance(home, target);
    const auto faces = f.Faces();
    const Record before = RecordOf(f);

    f.table().HintGame();
    float nearest = toTarget;
    // heldWhileAway starts true and one bad frame turns it false; the two flags after it start
    // false and one bad frame turns them true. flew is needed because the first would also hold if
    // the card had never left.
    bool flew = false, heldWhileAway = true, touchableWhileAway = false, hintsAllowedWhileAway = false;
    ASSERT_TRUE(f.StepUntil([&] {
        CardItem& ace = *f.View(AceOfDiamonds);
        if (Away(f, AceOfDiamonds, home) > 5) {
            flew = true;
            heldWhileAway = heldWhileAway && ace.blinker->held;
            touchableWhileAway = touchableWhileAway || ace.AllowClick();
            hintsAllowedWhileAway = hintsAllowedWhileAway || f.table().HintAllowed();
        }
        nearest = std::min(nearest, Away(f, AceOfDiamonds, target));
        return f.table().IsSettled();
    }));
    EXPECT_TRUE(flew);
    // With 800 units between home and foundation, the card would have to come within 200 of it at
    // some frame.
    EXPECT_LT(nearest, toTarget * 0.25f) << "the card went most of the way to the foundation";
    EXPECT_TRUE(heldWhileAway);
    EXPECT_FALSE(touchableWhileAway);
    EXPECT_FALSE(hintsAllowedWhileAway);

    // Back where it lay, on the card it lay on, and playable again.
    EXPECT_LT(Away(f, AceOfDiamonds, home), 0.5f);
    EXPECT_EQ(f.View(AceOfDiamonds)->parentCard()->Id(), SixOfClubs);
    EXPECT_EQ(f.Faces(), faces);
    EXPECT_TRUE(f.View(AceOfDiamonds)->AllowClick());
    EXPECT_FALSE(f.View(AceOfDiamonds)->blinker->held);
    EXPECT_TRUE(f.table().HintAllowed());
    EXPECT_TRUE(f.table().ModelMatchesViews());
    const Record after = RecordOf(f);
    ExpectSameRecord(after, before);
    EXPECT_EQ(after.hints, before.hints + 1);
}

TEST(TableHint, WhenOnlyADrawHelpsTheStockTopBlinksAndShakesAndNoHintIsCounted) {
    TableFixture f(1080, 1920, Boards::Save(Boards::OnlyADraw()));
    ASSERT_TRUE(f.Start());
    const int top = f.Pile(Piles::Stock).back();
    ASSERT_EQ(top, 52);
    const auto faces = f.Faces();
    const Record before = RecordOf(f);
    std::vector<Engine::Vec3> places;
    for (int id = 1; id <= 52; ++id) places.push_back(WorldOf(f, id));
    int offers = 0;
    auto listener = f.table().HintPropOffer.Connect([&] { ++offers; });

    f.table().HintGame();
    // Checked before a frame is stepped, so the effect has to begin inside HintGame itself.
    EXPECT_EQ(Shaking(f), std::vector<int>{top});
    EXPECT_EQ(Blinking(f), std::vector<int>{top});
    EXPECT_FALSE(f.View(top)->blinker->held);
    // Nothing flies: no card strays further than a shake takes it.
    float strayed = 0;
    ASSERT_TRUE(f.StepUntil([&] {
        for (int id = 1; id <= 52; ++id) strayed = std::max(strayed, Away(f, id, places[static_cast<size_t>(id - 1)]));
        // Waits for the blink as well as for IsSettled, so strayed covers the whole effect.
        return f.table().IsSettled() && Blinking(f).empty();
    }));
    EXPECT_LE(strayed, CardShakerAnim::amplitude + 1);
    EXPECT_EQ(f.Faces(), faces);
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(f.table().HintAllowed());
    const Record after = RecordOf(f);
    ExpectSameRecord(after, before);
    EXPECT_EQ(after.hints, before.hints);
}

TEST(TableHint, WithNothingToHintThePropsAreOfferedWithTheMissSoundAndNothingElseHappens) {
    struct Case {
        const char* what;
        std::vector<PileRecord> board;
    };
    for (const Case& c : {Case{"only a recycle left", Boards::OnlyARecycle()},
                          Case{"no move at all", Boards::NoMoveAtAll()}}) {
        TableFixture f(1080, 1920, Boards::Save(c.board));
        ASSERT_TRUE(f.Start()) << c.what;
        const std::vector<MoveStep> hints = f.table().GetHints();
        // A list with just the stock entry counts as nothing to hint: HintGame has to answer it as
        // it answers an empty one.
        ASSERT_TRUE(hints.empty() || (hints.size() == 1 && hints[0].CardId == Piles::Stock)) << c.what;
        const auto faces = f.Faces();
        const Record before = RecordOf(f);
        int offers = 0;
        auto listener = f.table().HintPropOffer.Connect([&] { ++offers; });
        // Takes away the sounds of the deal, so the exact comparison below sees those of HintGame
        // alone.
        f.TakeSounds();

        f.table().HintGame();
        EXPECT_EQ(offers, 1) << c.what;
        EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Card_Miss"}) << c.what;
        EXPECT_TRUE(Shaking(f).empty()) << c.what;
        EXPECT_TRUE(Blinking(f).empty()) << c.what;
        // Not even activity: the clock still waits for the first real touch.
        EXPECT_FALSE(f.table().ClockStarted()) << c.what;
        ASSERT_TRUE(f.Settle()) << c.what;
        EXPECT_EQ(f.Faces(), faces) << c.what;
        const Record after = RecordOf(f);
        ExpectSameRecord(after, before, c.what);
        EXPECT_EQ(after.hints, before.hints) << c.what;
    }
}

TEST(TableHint, AnUndoDuringTheDemonstrationLeavesTheHintCardPlayable) {
    TableFixture f(1080, 1920, "", NoAutoCollect);
    ASSERT_TRUE(f.Start());
    // Once the ace of diamonds is up, the ace of spades is the one hint left. This click is also
    // the move that the undo takes back in mid-flight.
    f.table().OnCardClick(*f.View(AceOfDiamonds));
    ASSERT_TRUE(f.Settle());
    const std::vector<MoveStep> hints = f.table().GetHints();
    ASSERT_EQ(hints.size(), 1u);
    ASSERT_EQ(hints[0].CardId, AceOfSpades);
    const Engine::Vec3 home = WorldOf(f, AceOfSpades);
    const int under = f.View(AceOfSpades)->parentCard()->Id();

    f.table().HintGame();
    ASSERT_TRUE(f.StepUntil([&] { return Away(f, AceOfSpades, home) > 20; }));
    ASSERT_FALSE(f.table().HintAllowed());
    f.table().UndoGame();
    ASSERT_TRUE(f.Settle());
    // The undo took back the ace of diamonds and turned the six of clubs down again.
    EXPECT_EQ(f.View(AceOfDiamonds)->parentCard()->Id(), SixOfClubs);
    EXPECT_FALSE(f.View(SixOfClubs)->IsOppened());
    EXPECT_TRUE(f.Pile(Piles::Foundation(0)).empty());
    // The hint card is home, lit no more, and takes touches.
    EXPECT_LT(Away(f, AceOfSpades, home), 0.5f);
    EXPECT_EQ(f.View(AceOfSpades)->parentCard()->Id(), under);
    EXPECT_TRUE(f.View(AceOfSpades)->AllowClick());
    EXPECT_FALSE(f.View(AceOfSpades)->blinker->held);
    EXPECT_TRUE(f.table().HintAllowed());
    EXPECT_TRUE(f.table().ModelMatchesViews());

    // A tap on it, through the pointer, sends it up.
    auto& pointer = f.world().Pointer();
    const Engine::Vec2 at = f.View(AceOfSpades)->GetNode().RectCenterWorld().XY();
    pointer.Press(at);
    f.clock().Step();
    pointer.Release(at);
    f.clock().Step();
    ASSERT_TRUE(f.Settle());
    // The undo emptied the first foundation, so the ace of spades lands there and not beside the
    // ace of diamonds.
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), std::vector<int>{AceOfSpades});
    EXPECT_TRUE(f.table().ModelMatchesViews());
}

TEST(TableHint, TheAutomaticHintThatFallsDuringADemonstrationIsLost) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    ASSERT_TRUE(f.data().IsAutoHintSet);
    f.table().OnDeckPress();
    // Stops 0.2 seconds short of the ten idle seconds, which leaves time to start the
    // demonstration before the timer fires.
    f.clock().Advance(9.8);
    ASSERT_TRUE(Shaking(f).empty());
    // A demonstration under way when the ten idle seconds run out.
    std::vector<CommandPtr> demo;
    demo.push_back(std::make_unique<HintMoveCardCommand>(f.table(), AceOfDiamonds, Piles::Foundation(0)));
    f.table().CommandUpdater().ExecuteList(std::move(demo));
    const Engine::Vec3 home = WorldOf(f, AceOfDiamonds);
    double idle = 9.8;
    bool inFlightAtTen = false;
    std::vector<int> shook;
    // Ends just before 20 seconds, when a timer restarted at ten is due again. A shake seen in the
    // loop would therefore be the lost hint shown late, not the next one.
    while (idle < 19.9) {
        f.clock().Step();
        idle += f.clock().FrameSeconds();
        if (idle > 10.0 && idle < 10.1 && !f.table().HintAllowed()) inFlightAtTen = true;
        for (int id : Shaking(f)) shook.push_back(id);
    }
    ASSERT_TRUE(inFlightAtTen) << "the demonstration must be under way when the timer runs out";
    EXPECT_LT(Away(f, AceOfDiamonds, home), 0.5f);
    EXPECT_TRUE(shook.empty());
    // The timer started again at the lost firing: the next one shows.
    ASSERT_TRUE(f.StepUntil([&] { return !Shaking(f).empty(); }, 90));
}

}  // namespace
