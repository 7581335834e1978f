/*
 * Runs the daily tasks inside a started client. A test writes a save with SaveOf, starts the
 * client from it, dispatches game events on the hub and looks at the progress in each task's
 * checker. To look at the saved tasks it first calls Settle, which moves the clock on so that the
 * changes reach the save; Restart does the same and then starts again from that save. The fixture
 * also controls whether the network counts as reachable and logs the awards shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ItemTestClient.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "engine/core/Log.h"
#include "foundation/util/WallClock.h"
#include "json/JObject.h"
#include "platform/NetworkReachability.h"
#include "progress/BagManager.h"
#include "progress/GameDataManager.h"
#include "progress/IAwardView.h"
#include "progress/TaskChecker.h"
#include "progress/TaskManager.h"

namespace {

struct SavedTask {
    int id;
    int progress;
    bool rewarded;
};

// The awards as titled and listed, each seen at once.
class AwardLog final : public IAwardView {
public:
    std::vector<std::string> shown;
    // An award of two items reads "DAILY TASK: 3001x1 3002x1". Calling onDone at once lets
    // whatever waits for the view go on within the same call; the check is needed because calling
    // an empty std::function throws.
    void Show(const RewardItems& items, const std::string& title, std::function<void()> onDone) override {
        std::string text = title + ":";
        for (const auto& item : items)
            text += " " + std::to_string(static_cast<int>(item->GetId())) + "x" + std::to_string(item->Amount());
        shown.push_back(text);
        if (onDone) onDone();
    }
};

class TaskManagerTest : public testing::Test {
protected:
    void SetUp() override { IAwardView::Install(&awards); }
    // The game goes first, while the view and the network provider it ran with are still
    // installed. The view is a member of this fixture, so its pointer must be taken out before the
    // fixture dies.
    void TearDown() override {
        game_.reset();
        NetworkReachability::SetProvider({});
        IAwardView::Install(nullptr);
    }

    // A player with that many wins, today already refreshed, holding these tasks (none: the
    // module draws its own).
    static std::string SaveOf(int wins, const std::vector<SavedTask>& tasks, bool chest = false) {
        // The clock is set before the day end is computed, so that the save belongs to the day on
        // which the client starts.
        WallClock::Set(ItemTestClient::StartUnix);
        const int64_t dayEnd = GameUtil::TodayEndSeconds();
        auto list = JObject::New();
        for (const SavedTask& t : tasks) {
            auto entry = JObject::New();
            entry->Add("Progress", t.progress);
            entry->Add("Rewarded", t.rewarded);
            // The id is the member's name, not a field of the entry, so the tests look a task up
            // by its id as text.
            list->Add(std::to_string(t.id), JTokenPtr(entry));
        }
        auto task = JObject::New();
        task->Add("Rewarded", chest);
        task->Add("Tasks", JTokenPtr(list));
        auto doc = JObject::New();
        doc->Add("ModTask", JTokenPtr(task));
        doc->Add("ModGame", JTokenPtr(JObject::OptParse(R"({"WinCount":)" + std::to_string(wins) + "}")));
        // Both members carry the same day end, which marks the day as already refreshed, so the
        // tasks given here are kept at the start.
        doc->Add("ModSystem", JTokenPtr(JObject::OptParse(R"({"DailyGapTime":)" + std::to_string(dayEnd) +
                                                          R"(,"RefreshedDay":)" + std::to_string(dayEnd) + "}")));
        return doc->ToString();
    }
    // The old client is destroyed before the new one is built; assigning alone would have both
    // alive at once. A failed ASSERT here leaves only this helper, and the test itself runs on.
    void StartWith(const std::string& saved) {
        game_.reset();
        game_ = std::make_unique<ItemTestClient>(saved, ItemTestClient::Tables::Shipped);
        ASSERT_TRUE(game_->StartUp());
        Online(true);
    }
    // Without Settle the latest changes could be missing from the save. The text is copied out
    // before StartWith destroys the client that holds it.
    void Restart() {
        Settle();
        const std::string saved = game_->Saved();
        StartWith(saved);
    }
    Client& C() { return game_->client(); }
    TaskManager& Tasks() { return *C().Task; }
    TaskInfo& Task(size_t i) { return *Tasks().tasks.at(i); }
    void Online(bool on) {
        NetworkReachability::SetProvider([on] { return on; });
    }
    // The event's one argument is the number of hints used, which the "no hint" kind looks at.
    void Win(int hints = 0) { C().Event->Dispatch(ClientEvent::GameWin, {int32_t{hints}}); }
    void DailyWin(int hints = 0) { C().Event->Dispatch(ClientEvent::DailyChallengeWin, {int32_t{hints}}); }
    void NewGame(bool givenDeal, bool afterWin) { C().Event->Dispatch(ClientEvent::NewGame, {givenDeal, afterWin}); }
    void Settle() { game_->clock().Advance(2); }
    JObjectPtr SavedTasks() { return game_->SavedModule("ModTask")->OptObject("Tasks"); }
    int AmountOf(ItemId id) { return C().Bag->GetItem(id)->Amount(); }
    // The hub's listeners to the event that are no task's.
    size_t Others(ClientEvent id) {
        size_t tasks = 0;
        for (const auto& t : Tasks().tasks)
            for (ClientEvent e : t->checker->ListenedEvents()) tasks += e == id;
        return C().Event->ListenerCount(id) - tasks;
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& t : Tasks().tasks) ids.push_back(t->data.Id);
        return ids;
    }

    AwardLog awards;
    std::unique_ptr<ItemTestClient> game_;
};

// An empty save makes the module draw its own tasks. They stand in stage order, so index i holds
// stage i + 1, which the other tests rely on when they pick a task by index.
TEST_F(TaskManagerTest, AFirstStartDrawsOneTaskOfEachStageAtNothingDone) {
    StartWith("");
    ASSERT_EQ(Tasks().tasks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Task(i).data.Stage, static_cast<int>(i) + 1);
        ASSERT_TRUE(Task(i).checker);
        EXPECT_EQ(Task(i).ProgressText(), "0/" + std::to_string(Task(i).data.Goal));
        EXPECT_FALSE(Task(i).CanCollect());
    }
    Settle();
    EXPECT_EQ(SavedTasks()->Count(), 3);
}

// Each kind over a run of events, from 0 (goal as the table row says).
TEST_F(TaskManagerTest, EachKindCountsTheWinsItsRuleCounts) {
    // The suffix 1 means that one hint was used. New is a fresh deal that gives up the game before
    // it, while the other two starts leave a streak alone.
    enum Ev { W, W1, D, D1, New, NewGiven, NewAfterWin, Off, On };
    struct Case {
        const char* name;
        int id;  // a row of the kind
        std::vector<Ev> events;
        int progress;
    };
    // Row 302 with two wins, a new game and a win goes 1, 2, 0, 1. Row 203 has reached its goal
    // after two wins, so the new game no longer resets it and the third win makes 3. Being offline
    // holds back the counting of wins but not the reset, hence 0 in the last case.
    const std::vector<Case> cases = {
        {"win: a game and a daily challenge, hints or not", 101, {W, D1, W1}, 3},
        {"win: offline wins count nothing", 101, {Off, W, D, On, W}, 1},
        {"daily win: only the daily challenge", 303, {W, D, W1, D1}, 2},
        {"daily win: offline", 303, {Off, D, On}, 0},
        {"no hint: a hint used spoils the win", 202, {W, W1, D, D1}, 2},
        {"no hint: offline", 202, {Off, W, On}, 0},
        {"streak: wins in a row", 302, {W, D1, W}, 3},
        {"streak: a game given up starts again", 302, {W, W, New, W}, 1},
        {"streak: the daily challenge or the game after a win do not", 302, {W, W, NewGiven, NewAfterWin}, 2},
        {"streak: reached, it is never reset", 203, {W, W, New, W}, 3},
        {"streak: a reset while offline still resets", 302, {W, W, Off, New, W, On}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(SaveOf(5, {{c.id, 0, false}}));
        // Only one task is saved and the other two are drawn, so the task is found by id, its
        // index depending on the stage.
        TaskInfo* task = nullptr;
        for (const auto& t : Tasks().tasks)
            if (t->data.Id == c.id) task = t.get();
        ASSERT_NE(task, nullptr);
        for (Ev e : c.events) {
            switch (e) {
            case W: Win(); break;
            case W1: Win(1); break;
            case D: DailyWin(); break;
            case D1: DailyWin(1); break;
            case New: NewGame(false, false); break;
            case NewGiven: NewGame(true, false); break;
            case NewAfterWin: NewGame(false, true); break;
            case Off: Online(false); break;
            case On: Online(true); break;
            }
        }
        EXPECT_EQ(task->checker->GetProgress(), c.progress);
        Settle();
        // The fallback of -1 tells a missing entry from a saved progress of 0.
        EXPECT_EQ(SavedTasks()->OptObject(std::to_string(c.id))->OptInt("Progress", -1), c.progress);
    }
}

// Four wins against a goal of 3 show as "3/3" and a full bar, while the checker's real count of 4
// goes into the save.
TEST_F(TaskManagerTest, ProgressPastTheGoalIsKeptButShownAtTheGoal) {
    StartWith(SaveOf(5, {{201, 0, false}}));  // win 3 games
    for (int i = 0; i < 4; ++i) Win();
    EXPECT_EQ(Task(1).ProgressText(), "3/3");
    EXPECT_FLOAT_EQ(Task(1).Progress(), 1.0f);
    Settle();
    EXPECT_EQ(SavedTasks()->OptObject("201")->OptInt("Progress", -1), 4);
}

TEST_F(TaskManagerTest, NothingCountsWhileLockedAndTheUnlockingWinItselfDoesNot) {
    StartWith(SaveOf(0, {{101, 0, false}, {201, 0, false}, {301, 0, false}}));
    ASSERT_FALSE(Tasks().IsUnlocked());
    Win();
    EXPECT_EQ(Task(0).checker->GetProgress(), 0);
    // The game module raises the win before it starts the tracking.
    C().Game->WinCount = TaskManager::UnlockWinCount();
    Tasks().StartTracking();
    ASSERT_TRUE(Tasks().IsUnlocked());
    Win();
    EXPECT_EQ(Task(0).checker->GetProgress(), 1);
}

TEST_F(TaskManagerTest, TrackingStartedAgainOrAReloadStillCountsAWinOnce) {
    StartWith(SaveOf(5, {{101, 0, false}, {201, 0, false}, {301, 0, false}}));
    // Taken as the baseline: a second subscription by any checker would raise this number and make
    // one win count twice.
    const size_t listeners = C().Event->ListenerCount(ClientEvent::GameWin);
    Tasks().StartTracking();
    Tasks().StartTracking();
    EXPECT_EQ(C().Event->ListenerCount(ClientEvent::GameWin), listeners);
    Win();
    EXPECT_EQ(Task(0).checker->GetProgress(), 1);

    // The first win has to be in the save before the reload, as the reloaded tasks go on from
    // there: 1 saved plus 1 new gives 2.
    Settle();
    bool reloaded = false;
    C().ReloadInfo([&] { reloaded = true; });
    // The reload finishes over several clock steps. The limit of 600 turns one that never ends
    // into a failed test instead of a hang.
    for (int i = 0; i < 600 && !reloaded; ++i) game_->clock().Step();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(C().Event->ListenerCount(ClientEvent::GameWin), listeners);
    Win();
    ASSERT_EQ(Ids(), (std::vector<int>{101, 201, 301}));
    EXPECT_EQ(Task(0).checker->GetProgress(), 2);
    EXPECT_EQ(Task(2).checker->GetProgress(), 2);
}

// Row 101 has a goal of 2 and is finished, while row 201 stands at 1 of 3. A refused Collect must
// leave the task unrewarded, and a collected task no longer counts as collectable.
TEST_F(TaskManagerTest, OnlyAFinishedTaskIsCollectedAndOnlyOnce) {
    StartWith(SaveOf(5, {{101, 2, false}, {201, 1, false}, {301, 0, false}}));
    EXPECT_TRUE(Tasks().HasCollectable());
    EXPECT_FALSE(Tasks().Collect(Task(1)));
    EXPECT_FALSE(Task(1).rewarded);
    EXPECT_TRUE(Tasks().Collect(Task(0)));
    EXPECT_FALSE(Tasks().Collect(Task(0)));
    EXPECT_EQ(Tasks().CollectedCount(), 1);
    EXPECT_FALSE(Tasks().HasCollectable());
    Settle();
    EXPECT_TRUE(SavedTasks()->OptObject("101")->OptBool("Rewarded", false));
}

TEST_F(TaskManagerTest, TheChestPaysOneWandAndOneShuffleOnceAllAreCollected) {
    StartWith(SaveOf(5, {{101, 2, true}, {201, 3, true}, {301, 5, false}}));
    // The amounts are compared with what the player already holds, so the test doesn't depend on
    // the starting stock.
    const int magic = AmountOf(ItemId::Magic);
    const int shuffle = AmountOf(ItemId::Shuffle);
    EXPECT_FALSE(Tasks().ClaimChest()) << "one task is still to collect";
    ASSERT_TRUE(Tasks().Collect(Task(2)));
    EXPECT_TRUE(Tasks().ClaimChest());
    EXPECT_FALSE(Tasks().ClaimChest());
    EXPECT_EQ(AmountOf(ItemId::Magic), magic + 1);
    EXPECT_EQ(AmountOf(ItemId::Shuffle), shuffle + 1);
    EXPECT_EQ(awards.shown, (std::vector<std::string>{"DAILY TASK: 3001x1 3002x1"}));
    // Read without Settle: the claim is in the save as soon as ClaimChest returns, so a restart
    // right after it can't pay the chest again.
    EXPECT_TRUE(game_->SavedModule("ModTask")->OptBool("Rewarded", false));

    Restart();
    EXPECT_TRUE(Tasks().rewarded);
    EXPECT_FALSE(Tasks().ClaimChest());
    EXPECT_EQ(AmountOf(ItemId::Magic), magic + 1);
}

TEST_F(TaskManagerTest, ANewDayDrawsThreeNewTasksAndAnUnpaidChestThatCount) {
    StartWith(SaveOf(5, {{101, 2, true}, {201, 3, true}, {301, 5, true}}, true));
    // Counted before the day change, while the old tasks still listen, to compare with the count
    // after the new draw.
    const size_t others = Others(ClientEvent::GameWin);
    int changes = 0;
    auto sub = Tasks().TasksChanged.Connect([&] { ++changes; });
    C().Event->Dispatch(ClientEvent::DailyRefresh);
    EXPECT_GT(changes, 0);
    ASSERT_EQ(Tasks().tasks.size(), 3u);
    EXPECT_FALSE(Tasks().rewarded);
    EXPECT_EQ(Tasks().CollectedCount(), 0);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Task(i).data.Stage, static_cast<int>(i) + 1);
    Settle();
    // The fallback is true so that a missing member fails the check too.
    EXPECT_FALSE(game_->SavedModule("ModTask")->OptBool("Rewarded", true));
    // The old checkers went with their listeners: a win counts once, on the new tasks.
    EXPECT_EQ(Others(ClientEvent::GameWin), others);
    // A daily win without hints counts for each kind in the table above, so all three tasks move
    // to 1 whichever were drawn.
    DailyWin();
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Task(i).checker->GetProgress(), 1);
}

// The handler asks HasCollectable at the moment of the signal. The win takes row 101 from 1 to its
// goal of 2; if the signal came before the count, the last answer would still be false.
TEST_F(TaskManagerTest, TasksChangedIsRaisedAfterTheCountSoAReaderSeesTheNewProgress) {
    StartWith(SaveOf(5, {{101, 1, false}, {201, 0, false}, {301, 0, false}}));
    std::vector<bool> seen;
    auto sub = Tasks().TasksChanged.Connect([&] { seen.push_back(Tasks().HasCollectable()); });
    Win();
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back());
    ASSERT_TRUE(Tasks().Collect(Task(0)));
    EXPECT_FALSE(seen.back());
}

TEST_F(TaskManagerTest, UnknownSavedIdsAreDroppedAndMissingStagesDrawn) {
    struct Case {
        const char* name;
        std::vector<SavedTask> saved;
        const char* badKey;     // a member that names no task, or null
        std::vector<int> kept;  // in stage order, 0 for a drawn task
        bool dropped;
    };
    const std::vector<Case> cases = {
        {"an id no longer in the table", {{101, 1, false}, {999, 4, false}, {301, 2, false}}, nullptr, {101, 0, 301}, true},
        {"fewer than three", {{201, 1, false}}, nullptr, {0, 201, 0}, false},
        {"a member that is no number", {{101, 1, false}, {201, 0, false}}, "3x", {101, 201, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = JObject::OptParse(SaveOf(5, c.saved));
        // SavedTask can hold only numeric ids, so this key is put into the parsed save. "3x"
        // starts with a digit, so a reader that stopped at the first letter would take it for task
        // 3.
        if (c.badKey) doc->OptObject("ModTask")->OptObject("Tasks")->Add(c.badKey, JTokenPtr(JObject::New()));
        // Must exist before StartWith, because the message is logged while the save is loaded.
        Engine::LogCapture log;
        StartWith(doc->ToString());
        ASSERT_EQ(Tasks().tasks.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Task(i).data.Stage, static_cast<int>(i) + 1);
            if (c.kept[i] != 0) {
                EXPECT_EQ(Task(i).data.Id, c.kept[i]);
            }
        }
        EXPECT_EQ(log.Contains("is no row of the task table; dropped"), c.dropped);
        // Every task, drawn or kept, counts.
        std::vector<int> before;
        // Kept tasks start from their saved progress and drawn ones from 0, so growth is checked
        // rather than a fixed value. The daily win is needed because a task of the daily kind
        // ignores an ordinary one.
        for (size_t i = 0; i < 3; ++i) before.push_back(Task(i).checker->GetProgress());
        Win();
        DailyWin();
        for (size_t i = 0; i < 3; ++i) EXPECT_GT(Task(i).checker->GetProgress(), before[i]);
    }
}

TEST_F(TaskManagerTest, AKindWithNoCheckerIsLoggedAndMakesNone) {
    Engine::LogCapture log;
    for (const std::string kind : {"", "Lose", "Task"}) {
        EXPECT_EQ(TaskChecker::Create(kind, "", 3, true), nullptr);
        EXPECT_TRUE(log.Contains("TaskChecker " + kind + " not found!"));
    }
    // With the last argument false the checker stops at its goal, so 5 becomes 3. The tasks above,
    // which keep 4 of 3, show the other behaviour.
    auto clamped = TaskChecker::Create("Win", "x", 3, false);
    ASSERT_TRUE(clamped);
    clamped->SetProgress(5);
    EXPECT_EQ(clamped->GetProgress(), 3);
    EXPECT_EQ(clamped->Param(), "x");
}

}  // namespace
