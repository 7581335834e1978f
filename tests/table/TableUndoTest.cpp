/*
 * Plays actions on a headless table and checks that an undo puts back what each one changed.
 * StateOf takes a snapshot of the table and ExpectSame compares two of them, so a test takes one
 * before an action and one after the undo. Snapshots mean something only at rest, which is why the
 * tests call Settle between acting and comparing. The last test works on one table per scoring
 * mode and follows the stock's picture through draws, recycles and a full undo.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "Boards.h"
#include "TableFixture.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "table/view/CardItemsDeck.h"

namespace {

using Faces = TableFixture::PileFaces;

// Everything an undo has to put back: the cards with their faces, the score, the step log,
// the recycles, the saved board and whether there is more to undo.
struct TableState {
    Faces faces;
    int score = 0;
    std::vector<StepRecord> steps;
    int deckTurns = 0;
    // The saved board, non-empty piles only, by pile id: a board read from a document holds
    // only the piles that had cards.
    std::map<int, std::vector<std::pair<int, bool>>> saved;
    bool canUndo = false;
};

// The saved map gains a key only when a card is pushed, because the lookup by pile id sits inside
// the inner loop. An empty pile therefore leaves no entry, and a board that lists empty piles
// compares equal to one that omits them.
TableState StateOf(TableFixture& f) {
    TableState s;
    s.faces = f.Faces();
    s.score = f.data().Score;
    s.steps = f.data().ClickCard.cards;
    s.deckTurns = f.data().CountDeckTurn;
    for (const auto& p : f.data().DataInMatch)
        for (const StepRecord& card : p->cards) s.saved[p->id].push_back({card.id, card.isOpen});
    s.canUndo = f.table().History().CanUndo();
    return s;
}

// Uses EXPECT throughout, so one run reports every field that differs. The move count is left out
// on purpose: an undo that works raises it, so the tests check it themselves.
void ExpectSame(const TableState& now, const TableState& was, const std::string& what) {
    EXPECT_EQ(now.faces, was.faces) << what;
    EXPECT_EQ(now.score, was.score) << what;
    EXPECT_EQ(now.steps, was.steps) << what;
    EXPECT_EQ(now.deckTurns, was.deckTurns) << what;
    EXPECT_EQ(now.saved, was.saved) << what;
    EXPECT_EQ(now.canUndo, was.canUndo) << what;
}

CardItemsDeck& Deck(TableFixture& f) { return *f.table().GetScene().DeckContainer; }

// Taps on the stock place until the stock is empty.
void EmptyStock(TableFixture& f) {
    // The limit of 60 taps ends the loop if the stock never runs out; the assertion below then
    // reports it. A failed ASSERT leaves only this helper, not the test that called it.
    for (int i = 0; i < 60 && !f.Pile(Piles::Stock).empty(); ++i) Deck(f).Tap();
    ASSERT_TRUE(f.Settle());
    ASSERT_TRUE(f.Pile(Piles::Stock).empty());
}

// A drag by the pointer from the card onto another card.
void DragOnto(TableFixture& f, int card, int onto) {
    // The drop point is fixed before the drag begins, from where the target card's view is now, so
    // the table should be at rest.
    const Engine::Vec3 to = f.View(onto)->GetNode().WorldPosition();
    f.PointerDrag(card, {to.x + 5, to.y - 20});
}

// With drawOne false a tap on the stock draws three cards.
void Settings(GameDataManager& d, bool autoCollect, bool drawOne) {
    d.IsAutoMoveSet = autoCollect;
    d.IsOneCardSet = drawOne;
}

// Each case gets a table of its own from the same board, so no case depends on another. The order
// matters: setup, snapshot, action, settle, undo, settle, compare.
TEST(TableUndo, EachActionIsTakenBackWholeAndTheUndoCountsAMove) {
    struct Case {
        const char* what;
        bool autoCollect = false;
        bool drawOne = true;
        std::function<void(TableFixture&)> setup;
        std::function<void(TableFixture&)> act;
        // When true, the action must change the score. When false, nothing is claimed about that,
        // though the undo must still restore the score.
        bool scores = false;
    };
    auto none = [](TableFixture&) {};
    const std::vector<Case> cases{
        {"a tap onto a foundation", false, true, none, [](TableFixture& f) { f.table().OnCardClick(*f.View(14)); },
         true},
        {"a tap that uncovers a face-down card", false, true, none,
         [](TableFixture& f) { f.table().OnCardClick(*f.View(38)); }, true},
        {"a drag from the waste onto a column", false, true, none, [](TableFixture& f) { DragOnto(f, 37, 12); },
         true},
        {"a draw of one", false, true, none, [](TableFixture& f) { Deck(f).Tap(); }},
        {"a draw of three", false, false, none, [](TableFixture& f) { Deck(f).Tap(); }},
        {"a recycle", false, true, EmptyStock, [](TableFixture& f) { Deck(f).Tap(); }},
        // The tap sets off the run; the move undone is the ace of hearts that follows it up.
        {"an auto-collect move", true, true, [](TableFixture& f) { f.table().OnCardClick(*f.View(14)); },
         [](TableFixture& f) {
             // The setup returned right after its tap without settling, so the first snapshot
             // comes before the run's own move. Waiting here for the run to end puts that move
             // between the two snapshots.
             ASSERT_TRUE(f.StepUntil([&] { return !f.table().AutoCollecting() && f.table().IsSettled(); }));
         },
         true},
    };
    for (const Case& c : cases) {
        TableFixture f(1080, 1920, Boards::Save(Boards::OneOfEachMove()),
                       [&c](GameDataManager& d) { Settings(d, c.autoCollect, c.drawOne); });
        ASSERT_TRUE(f.Start()) << c.what;
        c.setup(f);
        const TableState before = StateOf(f);
        c.act(f);
        ASSERT_TRUE(f.Settle()) << c.what;
        const TableState after = StateOf(f);
        ASSERT_NE(after.faces, before.faces) << c.what << ": the action must move something";
        // Exactly one new log entry is what lets a single undo restore everything. For the
        // recycle, the draws that emptied the stock are already counted in the first snapshot.
        ASSERT_EQ(after.steps.size(), before.steps.size() + 1) << c.what;
        if (c.scores) {
            EXPECT_NE(after.score, before.score) << c.what;
        }
        const int moves = f.data().Move;

        f.table().UndoGame();
        ASSERT_TRUE(f.Settle()) << c.what;
        ExpectSame(StateOf(f), before, c.what);
        // Undo is itself a move: a count of 1 after the action must become 2, not fall back to 0.
        EXPECT_EQ(f.data().Move, moves + 1) << c.what;
        EXPECT_TRUE(f.table().ModelMatchesViews()) << c.what;
    }
}

// The empty undo must leave both the move count and the idle moves alone, unlike one that takes
// something back.
TEST(TableUndo, WithNothingToTakeBackAnUndoOnlySounds) {
    struct Case {
        const char* what;
        std::function<void(TableFixture&)> setup;
    };
    const std::vector<Case> cases{
        {"a fresh deal", [](TableFixture&) {}},
        {"right after a shuffle",
         [](TableFixture& f) {
             // A move is made first so that the history holds something; only then does the case
             // show that a shuffle leaves nothing to take back.
             f.table().OnCardClick(*f.View(14));
             ASSERT_TRUE(f.Settle());
             ASSERT_TRUE(f.table().History().CanUndo());
             ASSERT_TRUE(f.table().ShuffleGame());
             ASSERT_TRUE(f.StepUntil([&] { return f.table().IsSettled(); }, 2400));
         }},
    };
    for (const Case& c : cases) {
        TableFixture f(1080, 1920, Boards::Save(Boards::OneOfEachMove()),
                       [](GameDataManager& d) { Settings(d, false, true); });
        ASSERT_TRUE(f.Start()) << c.what;
        c.setup(f);
        const TableState before = StateOf(f);
        const int moves = f.data().Move;
        const int idle = f.data().IdleMoves();
        // Discards the sounds gathered during start and setup, so that the list read below holds
        // only what the undo played.
        f.TakeSounds();
        f.table().UndoGame();
        ASSERT_TRUE(f.Settle()) << c.what;
        EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Toggle_Off"}) << c.what;
        ExpectSame(StateOf(f), before, c.what);
        EXPECT_EQ(f.data().Move, moves) << c.what;
        EXPECT_EQ(f.data().IdleMoves(), idle) << c.what;
    }
}

TEST(TableUndo, TheStockShowsTheRefreshPictureOnlyWhileARecycleIsAllowed) {
    // Expected picture after each step, refresh or not, in Standard, Vegas and cumulative Vegas.
    struct Step {
        const char* what;
        std::function<void(TableFixture&)> act;
        // Indexed like the modes array below; the two orders must stay in step.
        std::array<bool, 3> refresh;
    };
    auto tap = [](TableFixture& f) {
        Deck(f).Tap();
        ASSERT_TRUE(f.Settle());
    };
    auto undoAll = [](TableFixture& f) {
        // The undos follow one another without settling, so later ones start while cards may still
        // be moving. The cap of 200 ends the loop if the history never empties.
        for (int i = 0; i < 200 && f.table().History().CanUndo(); ++i) f.table().UndoGame();
        ASSERT_TRUE(f.Settle());
        ASSERT_FALSE(f.table().History().CanUndo());
    };
    // The steps run in this order on one table, so each expectation rests on those before it. In
    // Vegas the picture turns to the lock after the second recycle, and undoing everything brings
    // the refresh back.
    const std::vector<Step> steps{
        {"dealt", [](TableFixture&) {}, {true, true, false}},
        {"stock emptied", EmptyStock, {true, true, false}},
        {"turned back", tap, {true, true, false}},
        {"emptied again", EmptyStock, {true, true, false}},
        {"turned back again", tap, {true, false, false}},
        {"emptied a third time", EmptyStock, {true, false, false}},
        {"a tap on the empty stock", tap, {true, false, false}},
        {"everything undone", undoAll, {true, true, false}},
    };
    const std::array<ScoringMode, 3> modes{ScoringMode::Standard, ScoringMode::Vegas, ScoringMode::CumulativeVegasSet};
    for (size_t m = 0; m < modes.size(); ++m) {
        TableFixture f(1080, 1920, "", [&](GameDataManager& d) { d.Mode = modes[m]; });
        ASSERT_TRUE(f.Start());
        CardItemsDeck& deck = Deck(f);
        ASSERT_TRUE(deck.sprire_refresh && deck.sprire_lock);
        // If both pictures were the same, the sprite check below could not tell the two states
        // apart.
        ASSERT_NE(deck.sprire_refresh, deck.sprire_lock);
        for (const Step& s : steps) {
            s.act(f);
            const bool refresh = s.refresh[m];
            const std::string what = std::string(s.what) + " in mode " + std::to_string(static_cast<int>(modes[m]));
            EXPECT_EQ(deck.ShowsRefresh(), refresh) << what;
            EXPECT_EQ(deck.image->GetSprite(), refresh ? deck.sprire_refresh : deck.sprire_lock) << what;
        }
        EXPECT_EQ(f.data().CountDeckTurn, 0);
        EXPECT_TRUE(f.table().ModelMatchesViews());
    }
}

}  // namespace
