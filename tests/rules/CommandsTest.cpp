/*
 * Pins down the order in which the rule commands call the model and the view, and that Undo plays
 * the same calls back in reverse. Most tests hand a Recorder to the commands or to the factory as
 * both receivers, run Execute and Undo, and compare the list of calls after each. The factory
 * still reads a real table to decide what to build, but its commands then act on the Recorder and
 * leave that table alone. The last test uses the table's own factory instead, so there the model
 * and the views really change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "TestDeals.h"
#include "rules/HintMoveCardCommand.h"
#include "rules/ModelMoveCardCommand.h"
#include "rules/MoveCommandFactory.h"
#include "rules/PairCommand.h"
#include "rules/ScoreCommand.h"
#include "rules/ShakeCardCommand.h"
#include "rules/ViewMoveCardCommand.h"
#include "rules/ViewTurnCardCommand.h"

using namespace TestDeals;

namespace {

// Writes down every receiver call, so a test reads the order commands act in.
class Recorder : public IModelReceiver, public IViewReceiver {
public:
    // Model and view calls share this one list, which is what makes their order relative to each
    // other testable. View entries start with "view" because TurnCard and ShiftDeck exist on both
    // interfaces.
    std::vector<std::string> calls;
    bool ready = true;
    int score = 0;

    void Move(int c, int t) override { Add("Move " + N(c) + " " + N(t)); }
    void TurnCard(int c) override { Add("TurnCard " + N(c)); }
    void ShiftDeck() override { Add("ShiftDeck"); }
    void UndoShiftDeck() override { Add("UndoShiftDeck"); }
    void ReverseDeck(bool open) override { Add(std::string("ReverseDeck ") + (open ? "open" : "close")); }
    // The total stops at zero, and the return value is the change that really happened: with a
    // score of 4, Score(-10) leaves 0 and returns -4. ScoreCommand depends on that number for its
    // undo.
    int Score(int points) override {
        int before = score;
        score = std::max(0, score + points);
        Add("Score " + N(points));
        return score - before;
    }
    void SetThronCardMove(int c, bool on) override { Add("Thron " + N(c) + (on ? " on" : " off")); }
    void SetCommunityCardMove(int c, bool on) override { Add("Community " + N(c) + (on ? " on" : " off")); }

    void MoveCard(int c, int t, bool animate, bool demo) override {
        Add("view MoveCard " + N(c) + " " + N(t) + (animate ? " animated" : "") + (demo ? " demo" : ""));
    }
    void TurnCard(int c, bool open, bool) override { Add("view TurnCard " + N(c) + (open ? " open" : " closed")); }
    void ShakeCard(int c) override { Add("view Shake " + N(c)); }
    void ShiftDeck(bool forward) override { Add(std::string("view ShiftDeck ") + (forward ? "forward" : "back")); }
    void TurnDeck(bool back) override { Add(std::string("view TurnDeck ") + (back ? "back" : "forward")); }
    bool LoadSuccess() const override { return ready; }

    // Handing out the list also empties it, so each expectation sees just the calls made since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    static std::string N(int v) { return std::to_string(v); }
    void Add(std::string s) { calls.push_back(std::move(s)); }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(Commands, PairRunsInOrderAndUndoesInReverse) {
    Recorder r;
    // The last two arguments are the target and the place to return to, so Undo moves card 5 to
    // -105. Nesting a pair as the second half chains three commands, and the reversal has to hold
    // through both levels.
    PairCommand pair(std::make_unique<ModelMoveCardCommand>(r, 5, -101, -105),
                     std::make_unique<PairCommand>(std::make_unique<ScoreCommand>(r, 10),
                                                   std::make_unique<ViewTurnCardCommand>(r, 7, false, true)));
    pair.Execute();
    EXPECT_EQ(r.Take(), (Calls{"Move 5 -101", "Score 10", "view TurnCard 7 open"}));
    pair.Undo();
    EXPECT_EQ(r.Take(), (Calls{"view TurnCard 7 closed", "Score -10", "Move 5 -105"}));

    // A pair may hold one command alone; neither Execute nor Undo may trip over the absent second
    // half.
    PairCommand single(std::make_unique<ShakeCardCommand>(r, 3));
    single.Execute();
    single.Undo();
    EXPECT_EQ(r.Take(), (Calls{"view Shake 3"}));
}

TEST(Commands, ViewMoveWaitsForTheTableButUndoAlwaysMoves) {
    Recorder r;
    // While LoadSuccess is false, Execute leaves the view alone, yet Undo still sends the card
    // back.
    r.ready = false;
    ViewMoveCardCommand move(r, 5, -106, -105, true);
    move.Execute();
    EXPECT_TRUE(r.Take().empty());
    move.Undo();
    EXPECT_EQ(r.Take(), (Calls{"view MoveCard 5 -105 animated"}));
    r.ready = true;
    move.Execute();
    EXPECT_EQ(r.Take(), (Calls{"view MoveCard 5 -106 animated"}));
}

TEST(Commands, HintAndShakeHaveNothingToUndo) {
    Recorder r;
    HintMoveCardCommand hint(r, 5, -106);
    hint.Execute();
    EXPECT_EQ(r.Take(), (Calls{"view MoveCard 5 -106 animated demo"}));
    hint.Undo();
    ShakeCardCommand shake(r, 5);
    shake.Undo();
    EXPECT_TRUE(r.Take().empty());
}

TEST(Commands, ScoreUndoTakesBackWhatWasApplied) {
    Recorder r;
    r.score = 4;
    ScoreCommand minus(r, -10);
    // Taking 10 from 4 applies just -4, so Undo must give back 4. Adding the nominal 10 would end
    // at 10 instead of the 4 it started with.
    minus.Execute();
    EXPECT_EQ(r.score, 0);
    minus.Undo();
    EXPECT_EQ(r.score, 4);

    ScoreCommand plus(r, 10);
    plus.Execute();
    EXPECT_EQ(r.score, 14);
    plus.Undo();
    EXPECT_EQ(r.score, 4);
}

TEST(Commands, FactoryDrawsRecyclesAndTurns) {
    auto table = Position("stock: 3D 2D AD\nt1: #5C");
    Recorder r;
    MoveCommandFactory factory(table->Game(), r, r, [] { return ScoringMode::Standard; });

    Calls one{"ShiftDeck", "view ShiftDeck forward"};
    // For each card the view steps back before the model does, the mirror of the forward order.
    Calls undoOne{"view ShiftDeck back", "UndoShiftDeck"};
    auto times = [](const Calls& c, int n) {
        Calls all;
        for (int i = 0; i < n; ++i) all.insert(all.end(), c.begin(), c.end());
        return all;
    };
    for (int n : {1, 2, 3, 4, 0}) {
        CommandPtr draw = factory.DrawCards(n);
        draw->Execute();
        // Counts other than 2 and 3 fall back to a single card: 4 is not cut down to 3, and 0
        // still draws one.
        int expected = n == 2 || n == 3 ? n : 1;
        EXPECT_EQ(r.Take(), times(one, expected)) << n;
        draw->Undo();
        EXPECT_EQ(r.Take(), times(undoOne, expected)) << n;
    }

    CommandPtr recycle = factory.RecycleCommand();
    recycle->Execute();
    recycle->Undo();
    EXPECT_EQ(r.Take(), (Calls{"ReverseDeck close", "view TurnDeck back", "view TurnDeck forward", "ReverseDeck open"}));

    // 5C is suit 2, rank 5, so its id is 2 * 13 + 5 = 31. The model call is a toggle, which is why
    // Undo repeats it unchanged, whereas the view is told which side to show.
    CommandPtr turn = factory.TurnCardCommand(Id("5C"));
    turn->Execute();
    turn->Undo();
    EXPECT_EQ(r.Take(), (Calls{"TurnCard 31", "view TurnCard 31 open", "view TurnCard 31 closed", "TurnCard 31"}));
}

TEST(Commands, ScoredMoveOrdersModelThenViewThenScores) {
    // A Standard move from a column to a foundation that also exposes a face-down card.
    auto table = Position("t1: #5C AH");
    Recorder r;
    MoveCommandFactory factory(table->Game(), r, r, [] { return ScoringMode::Standard; });
    // The third argument is the link the ace lies on, here the card 5C and not the column, so Undo
    // moves it back onto 31. Both model changes come before the first view call, and the two
    // scores stay separate calls that are taken back one by one.
    CommandPtr move = factory.ScoredMove(Id("AH"), -101, Id("5C"), false, true);
    move->Execute();
    EXPECT_EQ(r.Take(), (Calls{"Move 1 -101", "TurnCard 31", "view MoveCard 1 -101 animated", "view TurnCard 31 open",
                              "Score 5", "Community 1 on", "Score 10", "Thron 1 on"}));
    move->Undo();
    EXPECT_EQ(r.Take(), (Calls{"Thron 1 off", "Score -10", "Community 1 off", "Score -5", "view TurnCard 31 closed",
                              "view MoveCard 1 31 animated", "TurnCard 31", "Move 1 31"}));
}

TEST(Commands, TurnCardUndoLeavesModelAndViewFaceDown) {
    auto table = Position("t1: #5C");
    CommandPtr turn = table->Factory().TurnCardCommand(Id("5C"));
    turn->Execute();
    EXPECT_TRUE(table->FindCardItem(Id("5C"))->IsOppened);
    // Index 5 of Piles() is the first column, t1 in the position text.
    EXPECT_TRUE(table->Game().Board().Piles()[5].Cards[0].IsOpened);
    turn->Undo();
    // Two comparisons are needed: the first checks the views against a freshly parsed position,
    // the second checks that the model agrees with those views.
    EXPECT_EQ(BoardFixture::Describe(*table), BoardFixture::Describe(BoardState(BoardFixture::Parse("t1: #5C"))));
    EXPECT_EQ(BoardFixture::Describe(*table), BoardFixture::Describe(table->Game().Board()));
}
