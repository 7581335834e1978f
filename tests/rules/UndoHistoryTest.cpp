/*
 * Checks the three holders of commands: the history that undoes them, the queue that runs them on
 * request and the updater that plays them over frames. Most tests use a command that just writes
 * its name to a list, so the order of executing, undoing and finishing can be read from that list.
 * One test uses a real table, to check that the history and the step log stay in line. Callbacks
 * write to the same list or count their calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "TestDeals.h"
#include "engine/core/Log.h"
#include "rules/CommandListUpdater.h"
#include "rules/CommandQueue.h"
#include "rules/UndoHistory.h"

using namespace TestDeals;

namespace {

// Appends its name to a shared list when executed, and "undo " + name when undone.
class Note : public ICommand {
public:
    Note(std::vector<std::string>& out, std::string name) : out_(out), name_(std::move(name)) {}
    void Execute() override { out_.push_back(name_); }
    void Undo() override { out_.push_back("undo " + name_); }

private:
    // A reference to the test's list, which has to outlive each command, including those still
    // held by a history or an updater.
    std::vector<std::string>& out_;
    std::string name_;
};

using Names = std::vector<std::string>;

}  // namespace

// The first callback runs for each undone entry, the second when the history is cleared.
TEST(UndoHistory, RecordsUndoesAndFailsWhenEmpty) {
    Names out;
    int removed = 0, cleared = 0;
    UndoHistory history([&] { ++removed; }, [&] { ++cleared; });
    // Executed but not recorded, so it cannot be undone: "shake" appears once in the list and has
    // no "undo shake".
    history.Do(std::make_unique<Note>(out, "shake"), false);
    EXPECT_FALSE(history.CanUndo());
    for (const char* name : {"a", "b", "c"}) history.Do(std::make_unique<Note>(out, name), true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(history.Undo());
    EXPECT_EQ(out, (Names{"shake", "a", "b", "c", "undo c", "undo b", "undo a"}));
    EXPECT_EQ(removed, 3);
    EXPECT_FALSE(history.CanUndo());

    Engine::LogCapture log;
    EXPECT_FALSE(history.Undo());
    EXPECT_TRUE(log.Contains("no commands found"));
    // A failed undo must not run the callback, or a logged step would be lost without an action
    // being taken back.
    EXPECT_EQ(removed, 3);

    history.Do(std::make_unique<Note>(out, "d"), true);
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(out.back(), "d");  // cleared, not undone
}

TEST(UndoHistory, OnlyEntriesThatLoggedAStepRemoveOne) {
    // A tap and a draw are logged; the auto-complete moves after them are not.
    auto table = Position("t1: #9C 2H\nf1: AH\nt2: 3H\nstock: 5S");
    ASSERT_TRUE(table->Tap(Id("2H")));
    ASSERT_TRUE(table->Draw());
    ASSERT_EQ(table->StepLog().cards.size(), 2u);
    // The last argument of Do tells that no step was logged for this entry, so its undo must leave
    // the step log alone.
    table->History().Do(table->Factory().MoveToFoundation(Id("3H"), Id("2H"), -106, false), true, false);
    table->History().Do(table->Factory().TurnCardCommand(Id("9C")), true, false);
    // The tap earns 15: 10 for the foundation and 5 for exposing 9C. 3H earns 10 more. The turn
    // command adds nothing.
    EXPECT_EQ(table->Score(), 5 + 10 + 10);

    // These two undo the unlogged turn and the move of 3H, so both steps stay. The next takes back
    // the draw with its step, and the last one the tap.
    table->Undo();
    table->Undo();
    EXPECT_EQ(table->StepLog().cards.size(), 2u);
    table->Undo();
    EXPECT_EQ(table->StepLog().cards.size(), 1u);
    EXPECT_EQ(table->StepLog().cards[0].id, Id("2H"));
    table->Undo();
    EXPECT_TRUE(table->StepLog().cards.empty());
    EXPECT_EQ(table->Score(), 0);
    EXPECT_EQ(BoardFixture::Describe(*table),
              BoardFixture::Describe(BoardState(BoardFixture::Parse("t1: #9C 2H\nf1: AH\nt2: 3H\nstock: 5S"))));
}

TEST(CommandQueue, RunsFromTheCursorAndFailsPastTheEnd) {
    Names out;
    CommandQueue queue;
    queue.Add(std::make_unique<Note>(out, "a"));
    queue.Add(std::make_unique<Note>(out, "b"));
    EXPECT_TRUE(queue.ExecuteNext());
    EXPECT_TRUE(queue.ExecuteNext());
    EXPECT_FALSE(queue.HasNext());
    Engine::LogCapture log;
    EXPECT_FALSE(queue.ExecuteNext());
    EXPECT_TRUE(log.Contains("no next command"));
    // Clearing has to set the cursor back as well. Left at 2, it would lie past the single new
    // command and "c" would not run.
    queue.Clear();
    queue.Add(std::make_unique<Note>(out, "c"));
    EXPECT_TRUE(queue.ExecuteNext());
    EXPECT_EQ(out, (Names{"a", "b", "c"}));
}

namespace {

// Commands are held by unique pointers, which cannot be copied out of an initializer list, so the
// tests pass names and the list is filled here.
std::vector<CommandPtr> List(Names& out, std::initializer_list<const char*> names) {
    std::vector<CommandPtr> list;
    for (const char* n : names) list.push_back(std::make_unique<Note>(out, n));
    return list;
}

// Runs frames from..to (inclusive) and writes down at which frames commands and callbacks ran.
void Frames(CommandListUpdater& updater, int64_t from, int64_t to, Names& out) {
    for (int64_t f = from; f <= to; ++f) {
        // Entries added during this frame get its number, so "a" run at frame 10 becomes "a@10".
        size_t before = out.size();
        updater.Update(f);
        for (size_t i = before; i < out.size(); ++i) out[i] += "@" + std::to_string(f);
    }
}

}  // namespace

// Commands run at frames divisible by ten, not ten frames after the start: beginning at 5, the
// first runs at 10. The end is reported one beat after the last command, at 40, and not again at
// 50, 60 or 70.
TEST(CommandListUpdater, PlaysOneCommandEveryTenthFrameThenFinishesOnce) {
    Names out;
    CommandListUpdater updater;
    int steps = 0;
    updater.ExecuteList(List(out, {"a", "b", "c"}), [&] { ++steps; }, [&] { out.push_back("done"); });
    Frames(updater, 5, 75, out);
    EXPECT_EQ(out, (Names{"a@10", "b@20", "c@30", "done@40"}));
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(updater.IsRunning());
}

// The beats at 20, 30 and 40 pass during the pause and are not made up for: after Continue, a
// single command runs at 50.
TEST(CommandListUpdater, PauseHoldsAndContinueResumes) {
    Names out;
    CommandListUpdater updater;
    updater.ExecuteList(List(out, {"a", "b"}), {}, [&] { out.push_back("done"); });
    Frames(updater, 1, 10, out);
    updater.Pause();
    Frames(updater, 11, 40, out);
    updater.Continue();
    Frames(updater, 41, 60, out);
    EXPECT_EQ(out, (Names{"a@10", "b@50", "done@60"}));
}

TEST(CommandListUpdater, ResetDropsTheRestWithoutFinishing) {
    Names out;
    CommandListUpdater updater;
    updater.ExecuteList(List(out, {"a", "b", "c"}), {}, [&] { out.push_back("done"); });
    Frames(updater, 1, 10, out);
    updater.Reset();
    Frames(updater, 11, 50, out);
    EXPECT_EQ(out, (Names{"a@10"}));
    EXPECT_FALSE(updater.IsRunning());
}

// The second list is added behind the one still playing, so "b" keeps its turn. The newer callback
// replaces the first, and the end is reported once for both.
TEST(CommandListUpdater, ALaterListFollowsWithTheNewerCallbacks) {
    Names out;
    CommandListUpdater updater;
    updater.ExecuteList(List(out, {"a", "b"}), {}, [&] { out.push_back("first done"); });
    Frames(updater, 1, 10, out);
    updater.ExecuteList(List(out, {"c"}), {}, [&] { out.push_back("second done"); });
    Frames(updater, 11, 50, out);
    EXPECT_EQ(out, (Names{"a@10", "b@20", "c@30", "second done@40"}));
}

// The step callback runs inside Update and empties the updater that is calling it. Update must not
// go on with the dropped list: neither "b" nor "done" may follow.
TEST(CommandListUpdater, ACallbackMayResetTheUpdater) {
    Names out;
    CommandListUpdater updater;
    updater.ExecuteList(List(out, {"a", "b"}), [&] { updater.Reset(); }, [&] { out.push_back("done"); });
    Frames(updater, 1, 40, out);
    EXPECT_EQ(out, (Names{"a@10"}));
}

// However long a session, the history keeps its newest actions only, says so once, and each
// undo still takes back the newest action and its step.
TEST(UndoHistory, KeepsTheNewestActionsUpToItsBound) {
    Names out;
    int removed = 0;
    UndoHistory history([&] { ++removed; });
    Engine::LogCapture log;
    // Five more than fit, so the actions 0 to 4 fall out and the last one that can be undone is 5.
    const size_t total = UndoHistory::MaxEntries + 5;
    for (size_t i = 0; i < total; ++i) history.Do(std::make_unique<Note>(out, std::to_string(i)), true);
    EXPECT_EQ(history.Count(), UndoHistory::MaxEntries);
    EXPECT_EQ(log.Count("[UndoHistory] More than 2000 actions to undo; the oldest can no longer be undone"), 1u);

    out.clear();
    while (history.Undo()) {}
    ASSERT_EQ(out.size(), UndoHistory::MaxEntries);
    EXPECT_EQ(out.front(), "undo " + std::to_string(total - 1));
    EXPECT_EQ(out.back(), "undo 5");
    // Counts undone entries alone; the five that fell out did not run the callback.
    EXPECT_EQ(removed, static_cast<int>(UndoHistory::MaxEntries));

    // A new game may say it again.
    history.Clear();
    // The <= adds one action more than the bound, just enough to bring the message again. The
    // capture still holds the first one, hence the count of 2.
    for (size_t i = 0; i <= UndoHistory::MaxEntries; ++i) history.Do(std::make_unique<Note>(out, "x"), true);
    EXPECT_EQ(log.Count("[UndoHistory] More than"), 2u);
}
