/*
 * Drives the daily task window with real client modules, saved tasks given as JSON and a wall
 * clock set by hand. A test loads the day's tasks, opens the window, taps its buttons or raises an
 * event, and then reads rows, timers and task state. Two probe windows take the places of the main
 * window and the calendar and record the messages sent to them, and an award log records what is
 * paid. Load has to come before Open, because the rows are filled from the tasks held at that
 * moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/EventManager.h"
#include "client/SystemManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateCheck.h"
#include "engine/ui/Text.h"
#include "foundation/util/WallClock.h"
#include "json/JObject.h"
#include "progress/DailyChallengeManager.h"
#include "progress/GameDataManager.h"
#include "progress/IAwardView.h"
#include "progress/Msg_Window_DailyChallenge.h"
#include "progress/TaskManager.h"
#include "table/ScriptRunner.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_Task.h"

using namespace Engine;

namespace {

// Keeps the main window's messages in order of arrival. Messages of another type do not convert
// and are passed over.
class HudProbe : public Window {
public:
    std::vector<Window_Main_MsgEnum> got;
    void OnMessage(const WindowMsgPtr& msg) override {
        if (auto m = MsgAs<Msg_Window_Main>(msg)) got.push_back(m->MsgEnum);
    }
};

// What the calendar was opened with.
class CalendarProbe : public ModalWindow {
public:
    std::vector<std::shared_ptr<const Msg_Window_DailyChallenge>> got;

protected:
    // Adds one entry for each opening, even when the message is of another type; the entry is then
    // null, which a test can tell apart from a calendar that was never opened.
    void OnOpen(const WindowMsgPtr& msg) override { got.push_back(MsgAs<Msg_Window_DailyChallenge>(msg)); }
};

class AwardLog final : public IAwardView {
public:
    std::vector<std::string> titles;
    // Records the title with the number of items, so a chest of two reads "DAILY TASK x2". It
    // calls onDone straight away, so whatever waits for the award view goes on without one.
    void Show(const RewardItems& items, const std::string& title, std::function<void()> onDone) override {
        titles.push_back(title + " x" + std::to_string(items.size()));
        if (onDone) onDone();
    }
};

// The task window over the game's task table and a client of the modules it talks to.
struct TaskWindowTest : ::testing::Test, InterfaceFixture {
    Client* client = nullptr;
    HudProbe* hud = nullptr;
    AwardLog awards;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        // Set before the modules are created, so that whatever reads the date during start-up sees
        // this fixed morning and not the day of the test run.
        WallClock::Set(*ScriptRunner::ParseLocalTime("2030-05-06T10:00:00"));
        IAwardView::Install(&awards);
        client = world->CreateNode("Client").Add<Client>();
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Event, std::make_unique<EventManager>());
            c.AddModule(c.System, std::make_unique<SystemManager>());
            c.AddModule(c.Game, std::make_unique<GameDataManager>());
            c.AddModule(c.DailyChallenge, std::make_unique<DailyChallengeManager>());
            c.AddModule(c.Task, std::make_unique<TaskManager>());
        });
        client->PreLoad();
        // Reads the task table; the player's own state for the day follows in Load through
        // InitInfo, which looks tasks up by their ids.
        client->Task->InitData([] {});
        client->Game->WinCount = 5;

        // Starts from an empty registry, so this one holds just the task window and the two
        // probes. It must be complete before Start builds the manager, which is why Open puts that
        // off.
        registry = WindowRegistry();
        registry.Register<Window_Task>(WindowId(WindowEnum::Task), Window_Task::Path);
        Put("Windows/Test_Hud", R"({"stretch": true})");
        Put("Windows/Test_Panel", R"({"stretch": true, "children": [{"name": "Content", "size": [400, 400]}]})");
        registry.Register<HudProbe>(WindowId(WindowEnum::Main), "Windows/Test_Hud");
        registry.Register<CalendarProbe>(WindowId(WindowEnum::DailyChallenge), "Windows/Test_Panel");
    }
    void TearDown() override {
        // The installed view is a member of this fixture and the wall clock is shared by the
        // process, so both are put back for the next test.
        IAwardView::Install(nullptr);
        WallClock::UseSystemClock();
    }

    // The day's tasks as saved: id, progress, collected.
    void Load(const std::string& tasks, bool chest = false) {
        // Load("{}") yields {"ModTask": {"Rewarded": false, "Tasks": {}}}, the form in which the
        // module reads its save; chest sets the Rewarded flag.
        auto doc = JObject::OptParse(R"({"ModTask": {"Rewarded": )" + std::string(chest ? "true" : "false") +
                                     R"(, "Tasks": )" + tasks + "}}");
        client->Task->InitInfo(doc, [] {});
    }
    Window_Task* Open() {
        // The first call starts the interface and shows the main window below; later calls in the
        // same test reuse both. The main window has to be there to receive the messages that the
        // task window sends.
        if (!manager) {
            Start();
            hud = static_cast<HudProbe*>(manager->Show(WindowId(WindowEnum::Main)));
        }
        auto* w = static_cast<Window_Task*>(manager->Show(WindowId(WindowEnum::Task)));
        Seconds(0.6);
        return w;
    }
    Node& At(Window_Task* w, const std::string& path) {
        Node* n = w->Root().Find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    std::string TextAt(Window_Task* w, const std::string& path) { return At(w, path).Get<Text>()->GetText(); }
    static std::string Row(int i) { return "Content/Tasks/Content/Task" + std::to_string(i); }
    // Which of collect, go-to and finished a row shows.
    std::string State(Window_Task* w, int i) {
        // The names are joined, so two parts showing at once give a text such as "collectgo" and
        // fail the comparison, and a row with none of them gives an empty text.
        std::string s;
        if (At(w, Row(i) + "/BtnCollect").ActiveSelf()) s += "collect";
        if (At(w, Row(i) + "/BtnGoTo").ActiveSelf()) s += "go";
        if (At(w, Row(i) + "/Finish").ActiveSelf()) s += "finished";
        return s;
    }
    void Tap(Window_Task* w, const std::string& path) {
        world->Pointer().Tap(At(w, path));
        clock.Step();
    }
    // Counts awards of whatever title, so a stray second payment is noticed too.
    size_t Claims() const { return awards.titles.size(); }
};

}  // namespace

TEST_F(TaskWindowTest, TheTemplateBindsEveryField) {
    WindowManager& wm = Start();
    std::string problems;
    // The problems are gathered first, so that one failure message lists them together.
    for (const auto& p : TemplateCheck::CheckRegistry(wm)) problems += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems;
    EXPECT_TRUE(wm.Load(WindowId(WindowEnum::Task)));
}

TEST_F(TaskWindowTest, RowsShowCollectableThenToDoThenCollectedEachInStageOrder) {
    // Stage 1 collected, stage 2 to do, stage 3 finished.
    Load(R"({"101": {"Progress": 2, "Rewarded": true}, "202": {"Progress": 1}, "303": {"Progress": 2}})");
    Window_Task* w = Open();
    // Task 303 is finished but not collected and so comes first, 202 with 1 of 2 follows, and the
    // collected 101 goes last.
    EXPECT_EQ(TextAt(w, Row(1) + "/Title"), "Win 2 daily challenges");
    EXPECT_EQ(State(w, 1), "collect");
    EXPECT_EQ(TextAt(w, Row(2) + "/Title"), "Win 2 games without hints");
    EXPECT_EQ(TextAt(w, Row(2) + "/Progress/Text"), "1/2");
    EXPECT_FLOAT_EQ(At(w, Row(2) + "/Progress").Get<Slider>()->Value(), 0.5f);
    EXPECT_EQ(State(w, 2), "go");
    EXPECT_EQ(TextAt(w, Row(3) + "/Title"), "Win 2 games");
    EXPECT_EQ(State(w, 3), "finished");
    EXPECT_EQ(TextAt(w, Row(3) + "/Reward"), "Reward: Activity +100");
    // Counts collected tasks and not finished ones: 101 is collected, while 303 still waits in the
    // first row.
    EXPECT_EQ(TextAt(w, "Content/Reward/Progress/Text"), "1/3");
}

TEST_F(TaskWindowTest, TheTimeLeftTodayTicksEachSecond) {
    struct Case {
        const char* now;
        const char* shown;
    };
    // The count runs to 23:59:59, so at 23:00:00 it shows 59:59 and not a full hour. The hours
    // part appears when there is at least one hour left, as in 15:59:59.
    for (const Case& c : {Case{"2030-05-06T23:00:00", "59:59"}, Case{"2030-05-06T08:00:00", "15:59:59"},
                          Case{"2030-05-06T23:59:30", "00:29"}}) {
        SCOPED_TRACE(c.now);
        WallClock::Set(*ScriptRunner::ParseLocalTime(c.now));
        Load("{}");
        Window_Task* w = Open();
        EXPECT_EQ(TextAt(w, "Content/Time/Text"), c.shown);
        // Closing between the cases makes each reading come from a new opening and not from a tick
        // of the timer.
        manager->Close(WindowId(WindowEnum::Task));
        Seconds(0.5);
    }
    // Open, it follows the clock.
    WallClock::Set(*ScriptRunner::ParseLocalTime("2030-05-06T23:00:00"));
    Window_Task* w = Open();
    // Frame time and wall time are separate: these 5 s change the result from 59:59 to 59:54,
    // while the 1.1 s of frames below just make the one-second timer due.
    WallClock::Advance(5);
    // The client is not started here, so its frame is passed on by hand.
    Seconds(1.1);
    client->System->OnUpdate();
    EXPECT_EQ(TextAt(w, "Content/Time/Text"), "59:54");
}

TEST_F(TaskWindowTest, OpeningWhileOpenAddsNoSecondTimerNorListener) {
    Load("{}");
    // Both counts are taken before the opening, so timers and listeners that the modules hold
    // themselves do not disturb the comparison.
    const size_t intervals = client->System->IntervalCount();
    const size_t dayListeners = client->Event->ListenerCount(ClientEvent::DailyRefresh);
    Window_Task* w = Open();
    EXPECT_TRUE(w->IsTicking());
    EXPECT_EQ(client->System->IntervalCount(), intervals + 1);
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::DailyRefresh), dayListeners + 1);
    const float y = w->trmContent->AnchoredPosition().y;
    // A second Show on the open window must neither subscribe again nor restart the opening
    // movement, which would change the panel's height position in the next frame.
    manager->Show(WindowId(WindowEnum::Task));
    clock.Step();
    EXPECT_FLOAT_EQ(w->trmContent->AnchoredPosition().y, y) << "the panel does not slide in again";
    EXPECT_EQ(client->System->IntervalCount(), intervals + 1);
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::DailyRefresh), dayListeners + 1);

    Tap(w, "Content/Title/BtnClose");
    Seconds(0.5);
    EXPECT_FALSE(w->IsOpen());
    // Closing returns both counts to where they began; a timer or listener left behind would go on
    // calling a closed window.
    EXPECT_EQ(client->System->IntervalCount(), intervals);
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::DailyRefresh), dayListeners);
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::ReleaseUI);
}

TEST_F(TaskWindowTest, TheLastCollectSlidesTheBarAndPaysTheChestOnceAMomentLater) {
    Load(R"({"101": {"Progress": 2, "Rewarded": true}, "202": {"Progress": 2, "Rewarded": true}, "303": {"Progress": 2}})");
    Window_Task* w = Open();
    Node& bar = At(w, "Content/Reward/Progress");
    // Two of three tasks are collected, so the bar starts at 2/3. The one open task, 303, is the
    // collectable one and therefore stands in row 1.
    EXPECT_NEAR(bar.Get<Slider>()->Value(), 2.0f / 3.0f, 1e-4);
    Tap(w, Row(1) + "/BtnCollect");
    EXPECT_FALSE(At(w, Row(1) + "/BtnCollect").ActiveSelf()) << "the button goes at once";
    EXPECT_TRUE(At(w, Row(1) + "/Finish").ActiveSelf());
    // Counted with the frame stepped by the tap, this is about 0.25 s into the slide. The bar must
    // be full by about 0.5 s, and the chest is paid within the next 0.35 s.
    Seconds(0.2);
    const float midway = bar.Get<Slider>()->Value();
    EXPECT_GT(midway, 2.0f / 3.0f);
    EXPECT_LT(midway, 1.0f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(bar.Get<Slider>()->Value(), 1.0f);
    EXPECT_EQ(TextAt(w, "Content/Reward/Progress/Text"), "3/3");
    // All three are collected but the award has not been shown yet; the pending flag is what keeps
    // the two refreshes below from arranging another payment.
    EXPECT_TRUE(w->IsChestPending());
    // Any read meanwhile schedules no second claim.
    w->RefreshUI();
    w->RefreshUI();
    EXPECT_EQ(Claims(), 0u);
    Seconds(0.35);
    EXPECT_EQ(awards.titles, (std::vector<std::string>{"DAILY TASK x2"}));
    EXPECT_TRUE(client->Task->rewarded);
    // The chest is now marked as rewarded, so a further refresh and a whole second of frames must
    // leave the count at one.
    w->RefreshUI();
    Seconds(1);
    EXPECT_EQ(Claims(), 1u);

    // Opened again the same day: the open chest, nothing more paid.
    Tap(w, "Content/Title/BtnClose");
    Seconds(0.5);
    w = Open();
    Seconds(1);
    EXPECT_EQ(Claims(), 1u);
    EXPECT_FALSE(w->IsChestPending());
}

TEST_F(TaskWindowTest, ACollectPressedTwiceOrOnAnUnfinishedTaskChangesNothing) {
    Load(R"({"101": {"Progress": 2}, "202": {"Progress": 1}, "303": {"Progress": 0}})");
    Window_Task* w = Open();
    // The handler is called directly because the button is hidden after the first collect, so a
    // second tap could not reach it.
    Item_Task& first = w->props.tasks[0];
    first.BtnCollect();
    first.BtnCollect();
    EXPECT_EQ(client->Task->CollectedCount(), 1);
    // The second row is task 202 with 1 of 2 done, so the handler itself has to refuse it; the
    // count stays at 1.
    w->props.tasks[1].BtnCollect();
    EXPECT_EQ(client->Task->CollectedCount(), 1);
    EXPECT_FALSE(client->Task->tasks[1]->rewarded);
}

TEST_F(TaskWindowTest, GoToClosesTheWindowAndADailyTaskOpensTheCalendar) {
    struct Case {
        const char* tasks;
        bool calendar;
    };
    // Task 102 is a daily challenge task and leads to the calendar, while 101 just closes the
    // window.
    for (const Case& c : {Case{R"({"102": {"Progress": 0}})", true}, Case{R"({"101": {"Progress": 0}})", false}}) {
        SCOPED_TRACE(c.tasks);
        Load(c.tasks);
        Window_Task* w = Open();
        Tap(w, Row(1) + "/BtnGoTo");
        Seconds(0.5);
        EXPECT_FALSE(w->IsOpen());
        EXPECT_EQ(manager->IsOpen(WindowId(WindowEnum::DailyChallenge)), c.calendar);
        // With the calendar following, the main window is told to keep its interface hidden;
        // otherwise it gets it back.
        EXPECT_EQ(hud->got.back(), c.calendar ? Window_Main_MsgEnum::HideUI : Window_Main_MsgEnum::ReleaseUI);
        if (c.calendar) {
            auto* calendar = static_cast<CalendarProbe*>(manager->Get(WindowId(WindowEnum::DailyChallenge)));
            ASSERT_NE(calendar, nullptr);
            ASSERT_FALSE(calendar->got.empty());
            // Null here would mean that the calendar was opened with a message of another type or
            // with none.
            ASSERT_NE(calendar->got.back(), nullptr) << "opened with the calendar's own message";
            EXPECT_FALSE(calendar->got.back()->OnNext) << "nothing to run after it";
        }
        manager->Close(WindowId(WindowEnum::DailyChallenge));
        Seconds(0.5);
    }
}

TEST_F(TaskWindowTest, ANewDayWhileOpenPutsTheNewTasksIntoTheRowsInStageOrder) {
    // The old day is entirely used up, chest included, so a row or bar left unrefreshed would
    // still read finished or 3/3.
    Load(R"({"101": {"Progress": 2, "Rewarded": true}, "202": {"Progress": 2, "Rewarded": true}, "303": {"Progress": 2, "Rewarded": true}})",
         true);
    Window_Task* w = Open();
    client->Event->Dispatch(ClientEvent::DailyRefresh);
    clock.Step();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Fetched after the event, since the new day brings new tasks. Rows count from 1 and tasks
        // from 0, hence the i - 1.
        const TaskInfo& task = *client->Task->tasks[i - 1];
        EXPECT_EQ(task.data.Stage, i);
        EXPECT_EQ(TextAt(w, Row(i) + "/Progress/Text"), "0/" + std::to_string(task.data.Goal));
        EXPECT_EQ(State(w, i), "go");
    }
    EXPECT_EQ(TextAt(w, "Content/Reward/Progress/Text"), "0/3");
    EXPECT_EQ(Claims(), 0u);
}

TEST_F(TaskWindowTest, AReloadWhileOpenPutsTheReloadedTasksIntoTheRows) {
    Load(R"({"101": {"Progress": 2}, "202": {"Progress": 1}, "303": {"Progress": 0}})");
    Window_Task* w = Open();
    ASSERT_EQ(State(w, 1), "collect");
    // A cloud copy replaces the save while the window is open.
    client->Task->ResetInfo();
    // No frame is stepped after the reset: the rows must let go of the dropped tasks at once, and
    // an empty state shows none of the three parts.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(State(w, i), "") << "row " << i << " keeps a dropped task";
    Load(R"({"101": {"Progress": 0}, "202": {"Progress": 2}, "303": {"Progress": 2, "Rewarded": true}})");
    ASSERT_EQ(State(w, 1), "go");
    // In the open window the rows keep stage order, so the collectable 202 is in row 2; a new
    // opening would move it to row 1.
    ASSERT_EQ(State(w, 2), "collect");
    EXPECT_EQ(State(w, 3), "finished");
    EXPECT_EQ(TextAt(w, Row(2) + "/Title"), "Win 2 games without hints");
    EXPECT_EQ(TextAt(w, "Content/Reward/Progress/Text"), "1/3");
    // The tap must reach the reloaded task. A row still tied to the old one would leave the new
    // task uncollected.
    Tap(w, Row(2) + "/BtnCollect");
    EXPECT_TRUE(client->Task->tasks[1]->rewarded);
    EXPECT_EQ(State(w, 2), "finished");
}
