/*
 * Plays single moves on small boards and checks the points they earn, the marks they leave on
 * cards and how an undo takes both back. A test builds a table from a text fixture, acts on it,
 * then compares the score, the table's own cards and the rules model behind it. The two boards are
 * kept apart, so a move has to change both in the same way. Other tests run a RestoredScoreCommand
 * directly on the table, outside its undo history, to check a move loaded from a saved match. The
 * last ones cover recycle limits and drawing three cards.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BoardFixture.h"
#include "TestDeals.h"
#include "rules/RestoredScoreCommand.h"

using namespace TestDeals;

namespace {

// "tap AH", "drop 6H 7S" (a card or a pile name as target), "draw", "recycle".
bool Act(HeadlessTable& t, const std::string& action) {
    // A verb without operands leaves card and target empty; the target is read for "drop" alone.
    std::istringstream in(action);
    std::string verb, card, target;
    in >> verb >> card >> target;
    if (verb == "tap") return t.Tap(Id(card));
    // A lower-case first letter means a pile: "drop KH t2" goes to the root of t2, "drop 6H 7S"
    // onto the card 7S.
    if (verb == "drop") return t.Drop(Id(card), std::islower(target[0]) ? Pile(target) : Id(target));
    if (verb == "draw") return t.Draw();
    if (verb == "recycle") return t.Recycle();
    // The failure is recorded here because a false result alone also stands for a refused action,
    // which some cases expect.
    ADD_FAILURE() << "unknown action " << action;
    return false;
}

// Both sides go through Describe, so the fixture has to match in content and not in its exact
// text.
bool Shows(const HeadlessTable& t, const char* fixture) {
    return BoardFixture::Describe(t) == BoardFixture::Describe(BoardState(BoardFixture::Parse(fixture)));
}

}  // namespace

TEST(Scoring, EveryActionInEveryModeAndItsUndo) {
    struct Case {
        const char* what;
        const char* fixture;
        const char* action;
        // Change in score expected in each mode, counted from the score before the action.
        int standard, vegas, cumulative;
    };
    // Piles are written from the bottom card to the top one, and # marks a face-down card. In
    // Standard, points add up: AH to a foundation earns 10 and exposing 2C another 5, hence 15. In
    // both Vegas modes the same move earns 5, as turning a card pays nothing there.
    const Case cases[] = {
        {"waste card to a column", "waste: 6H\nt1: 7S", "drop 6H 7S", 5, 0, 0},
        {"move exposing a face-down card", "t1: #2C 6H\nt2: 7S", "drop 6H 7S", 5, 0, 0},
        {"column to foundation exposing a card", "t1: #2C AH", "tap AH", 15, 5, 5},
        {"column to foundation", "t1: 3C AH", "tap AH", 10, 5, 5},
        {"waste card to a foundation", "waste: AH", "tap AH", 10, 5, 5},
        {"foundation back to a column", "f1: AH 2H\nt1: 3C", "tap 2H", -10, -5, -5},
        {"foundation to foundation", "f1: AH", "drop AH f2", 0, 0, 0},
        {"column to column onto a face-up card", "t1: 8D 6H\nt2: 7S", "drop 6H 7S", 0, 0, 0},
        {"king from a column root to an empty column", "t1: KH", "drop KH t2", 0, 0, 0},
        {"draw", "stock: 5D 4D", "draw", 0, 0, 0},
        {"recycle", "waste: 5D 4D", "recycle", 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (ScoringMode mode : {ScoringMode::Standard, ScoringMode::Vegas, ScoringMode::CumulativeVegasSet}) {
            SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(static_cast<int>(mode)));
            auto table = Position(c.fixture, mode);
            // Starting at 100 leaves room for the moves that cost points. From 0, the -10 for
            // taking 2H off its foundation would be cut off at 0 and the difference would not
            // show.
            table->Score(100);
            std::string before = BoardFixture::Describe(*table);
            // Cumulative Vegas allows no recycle at all, so this is the one refused combination in
            // the table.
            bool refused = mode == ScoringMode::CumulativeVegasSet && std::string(c.action) == "recycle";
            ASSERT_EQ(Act(*table, c.action), !refused);
            int expected = mode == ScoringMode::Standard ? c.standard : mode == ScoringMode::Vegas ? c.vegas : c.cumulative;
            EXPECT_EQ(table->Score(), 100 + expected);
            // The table's cards and the rules model must agree after the action, also when it was
            // refused.
            EXPECT_EQ(BoardFixture::Describe(*table), BoardFixture::Describe(table->Game().Board()));
            // A refused action has nothing to undo; its unchanged score was checked above.
            if (refused) continue;
            const StepRecord& step = table->StepLog().cards.back();
            if (!step.IsDraw() && !step.IsRecycle()) {
                // A continued match replays this logged step without its points; its undo must
                // still take back what the move earned.
                RestoredScoreCommand restored(*table, *table, [mode] { return mode; }, step);
                EXPECT_EQ(restored.Amount(), expected);
            }
            ASSERT_TRUE(table->Undo());
            EXPECT_EQ(table->Score(), 100);
            EXPECT_EQ(BoardFixture::Describe(*table), before);
            EXPECT_EQ(BoardFixture::Describe(table->Game().Board()), before);
            // The piles are compared directly here, not through their description.
            EXPECT_EQ(table->Game().Board().Piles(), table->Game().Board().InitialPiles());
        }
    }
}

// CommunityMoved is set by a scored move from the waste to a column, ThronMoved by a scored move
// to a foundation. Undo clears them again.
TEST(Scoring, MarksFollowTheScoredMoves) {
    auto mark = [](HeadlessTable& t, const char* name) {
        BoardState model = t.Game().Board();
        CardLocation loc = model.Locate(Id(name));
        // The pair holds copies of the two flags, so the result does not depend on the local
        // board.
        return std::pair{loc.LocatedCard->CommunityMoved, loc.LocatedCard->ThronMoved};
    };
    auto waste = Position("waste: 6H\nt1: 7S");
    waste->Tap(Id("6H"));
    EXPECT_EQ(mark(*waste, "6H"), std::pair(true, false));
    waste->Undo();
    EXPECT_EQ(mark(*waste, "6H"), std::pair(false, false));

    auto foundation = Position("t1: 3C AH");
    foundation->Tap(Id("AH"));
    EXPECT_EQ(mark(*foundation, "AH"), std::pair(false, true));
    foundation->Drop(Id("AH"), -102);  // on to another foundation: no score, no mark change
    EXPECT_EQ(foundation->Score(), 10);
    // The first undo takes back the hop between foundations, the second the tap that set the mark.
    foundation->Undo();
    foundation->Undo();
    EXPECT_EQ(mark(*foundation, "AH"), std::pair(false, false));

    // In Vegas this move earns nothing, so it leaves no mark either.
    auto vegas = Position("waste: 6H\nt1: 7S", ScoringMode::Vegas);
    vegas->Tap(Id("6H"));
    EXPECT_EQ(mark(*vegas, "6H"), std::pair(false, false));
}

TEST(Scoring, AceBackAndForthBetweenFoundationsEarnsNothing) {
    auto table = Position("t1: 3C AH");
    ASSERT_TRUE(table->Tap(Id("AH")));
    // The tap puts the ace on the first foundation, so the targets start at index 1 and run 1, 2,
    // 3, 0, 1, 2; no drop aims at the pile the ace already lies on.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(table->Drop(Id("AH"), BoardState::FoundationIds[(i + 1) % 4]));
    EXPECT_EQ(table->Score(), 10);
    // One tap and six drops: moves without points are still recorded for undo.
    EXPECT_EQ(table->History().Count(), 7u);
}

TEST(Scoring, ARestoredMoveAddsNothingAndItsUndoTakesBackWhatItEarned) {
    auto table = Position("t1: #2C AH");
    ASSERT_TRUE(table->Tap(Id("AH")));
    ASSERT_EQ(table->Score(), 15);
    RestoredScoreCommand restored(*table, *table, [] { return ScoringMode::Standard; },
                                  table->StepLog().cards.back());
    restored.Execute();
    EXPECT_EQ(table->Score(), 15) << "the saved total already holds the move's points";
    restored.Undo();
    EXPECT_EQ(table->Score(), 0);
    restored.Execute();
    EXPECT_EQ(table->Score(), 15) << "made again, the move earns its points again";

    // Taken back from a score already below what the move earned, the undo stops at 0 and a
    // later remake gives back only what was taken.
    table->Score(-12);
    // Score(-12) adds to the total, so 15 - 12 = 3 points are left. The undo can take 3 of the 15,
    // and the remake returns those 3.
    restored.Undo();
    EXPECT_EQ(table->Score(), 0);
    restored.Execute();
    EXPECT_EQ(table->Score(), 3);
}

// The move costs 10 but just 4 points are there to take. The undo has to return the 4 really
// taken; returning 10 would leave the player with more than before.
TEST(Scoring, UndoAfterAClampedScoreRestoresItExactly) {
    auto table = Position("f1: AH 2H\nt1: 3C");
    table->Score(4);
    ASSERT_TRUE(table->Tap(Id("2H")));
    EXPECT_EQ(table->Score(), 0);
    ASSERT_TRUE(table->Undo());
    EXPECT_EQ(table->Score(), 4);
}

TEST(Scoring, RecycleLimitsPerMode) {
    struct Case {
        ScoringMode mode;
        int allowed;  // -1: without end
    };
    for (Case c : {Case{ScoringMode::Standard, -1}, Case{ScoringMode::Vegas, 2}, Case{ScoringMode::CumulativeVegasSet, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto table = Position("stock: 5D 4D", c.mode);
        int made = 0;
        // Five rounds are enough to pass both limits and also end the loop in the mode without
        // one.
        for (int round = 0; round < 5; ++round) {
            while (table->Draw()) {
            }
            if (!table->Recycle()) break;
            ++made;
            EXPECT_EQ(table->Score(), 0);
        }
        EXPECT_EQ(made, c.allowed < 0 ? 5 : c.allowed);
        EXPECT_EQ(table->RecycleCount(), made);
        // Vegas stops with both cards drawn again, so two draws are undone before the second
        // recycle; Standard ends on a recycle and needs one undo. With no recycle made, the count
        // would stay at 0 and the undo loop would not end.
        if (made > 0) {
            // Undoing the last recycle and draw gives that recycle back.
            while (table->RecycleCount() == made) table->Undo();
            while (table->Draw()) {
            }
            EXPECT_TRUE(table->Recycle());
        }
    }
}

TEST(Scoring, DrawThreeWithFewerCardsLeftDrawsWhatIsThere) {
    auto table = Position("stock: 5D 4D", ScoringMode::Standard, 3);
    ASSERT_TRUE(table->Draw());
    // Cards are drawn from the top one by one, so 4D goes first and 5D ends on top of the waste.
    EXPECT_TRUE(Shows(*table, "waste: 4D 5D"));
    // A draw is logged with -99 as its id, and parentID holds the number of cards really drawn: 2
    // here, although three were asked for.
    EXPECT_EQ(table->StepLog().cards.back(), (StepRecord{-99, -99, 2, false}));
    EXPECT_EQ(table->Score(), 0);
    ASSERT_TRUE(table->Undo());
    EXPECT_TRUE(Shows(*table, "stock: 5D 4D"));
    EXPECT_TRUE(table->StepLog().cards.empty());

    auto full = Position("stock: 7D 6D 5D 4D", ScoringMode::Vegas, 3);
    full->Draw();
    EXPECT_EQ(full->StepLog().cards.back().parentID, 3);
    EXPECT_TRUE(Shows(*full, "stock: 7D\nwaste: 4D 5D 6D"));
}
