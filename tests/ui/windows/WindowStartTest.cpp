/*
 * Runs the start window on a simulated clock and checks its bar, its closing time and the calls
 * made after it closes. The fixture opens the window through the screen view, and a module that
 * keeps its done callback stops the client's init until a test calls it. Tests move time with
 * `Seconds`, which steps the frame clock and the wall clock together, and read the window through
 * `Win` and `Fill`. Services that would leave the window write their names to `calls` instead, so
 * order and repeats can be compared. The services, the wall clock and the log switch are global,
 * so `TearDown` puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/WallClock.h"
#include "ui/windows/ScreenView_Main.h"
#include "ui/windows/StartupServices.h"
#include "ui/windows/Window_Loading.h"
#include "ui/windows/Window_Start.h"
#include "ui/windows/GameWindowLoader.h"

using namespace Engine;

namespace {

// Holds the start-up at its first step until the test lets it go.
class HoldModule : public ClientModule {
public:
    HoldModule() : ClientModule("ModHold") {}
    void InitData(Done done) override { held = std::move(done); }
    Done held;
};

struct WindowStartTest : ::testing::Test, InterfaceFixture {
    static constexpr int64_t T0 = 1718000000;
    // Sum of the time passed through `Seconds`, from which the wall clock is set; a bare
    // `clock.Step()` does not count here.
    double elapsed = 0;
    Client* client = nullptr;
    HoldModule* hold = nullptr;
    ScreenView_Main* view = nullptr;
    std::unique_ptr<GameWindowLoader> loader;
    std::vector<std::string> calls;
    bool logWas = true;

    void SetUp() override {
        logWas = Log::IsEnabled();
        WallClock::Set(T0);
        clock.SetFrameSeconds(0.1);
        Node& clientNode = world->CreateNode("Client");
        client = clientNode.Add<Client>();
        client->SetModuleFactory([this](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.Event, std::make_unique<EventManager>());
            // `AddModule` fills in the pointer it is given; the fixture keeps it so that a test
            // can look at `held` and call it.
            HoldModule* h = nullptr;
            c.AddModule(h, std::make_unique<HoldModule>());
            hold = h;
        });
        Start();
        loader = std::make_unique<GameWindowLoader>(*manager);
        client->SetWindowLoader(loader.get());
        ASSERT_NE(Window_Loading::Create(*world), nullptr);
        view = world->CreateNode("ScreenView").Add<ScreenView_Main>();

        StartupServices& s = StartupServices::Current();
        // Assigning through the reference resets the shared services in place, so the services not
        // replaced below keep their defaults until a test sets them.
        s = StartupServices::Defaults();
        s.SendGameOpen = [this] { calls.push_back("Game_Open"); };
        s.InitLeaderboard = [this] { calls.push_back("InitLeaderboard"); };
        s.GoMain = [this](bool first) { calls.push_back(first ? "GoMain(true)" : "GoMain(false)"); };
        s.RestorePurchases = [this](bool wait) { calls.push_back(wait ? "Restore(true)" : "Restore(false)"); };
    }
    void TearDown() override {
        // The replaced services capture this fixture, so they must be gone before it is destroyed.
        StartupServices::Current() = StartupServices::Defaults();
        WallClock::UseSystemClock();
        Log::SetEnabled(logWas);
    }
    // Frames of the test clock with the wall clock keeping step in whole seconds.
    void Seconds(double s) {
        // Rounded, not cut off: 0.6 / 0.1 comes out just below 6 in floating point and would lose
        // a frame.
        const int frames = static_cast<int>(std::lround(s / 0.1));
        for (int i = 0; i < frames; ++i) {
            clock.Step();
            elapsed += 0.1;
            // Ten additions of 0.1 give slightly less than 1, so without the small allowance the
            // floor would reach each full second a frame late.
            WallClock::Set(T0 + static_cast<int64_t>(std::floor(elapsed + 1e-6)));
        }
    }
    // Still returns the window after it has closed, which is why tests can ask `IsOpen()` through
    // it at any time after opening.
    Window_Start* Win() const { return manager->Get<Window_Start>(1000); }
    float Fill() const { return Win()->Root().Find("Progress")->Get<Image>()->FillAmount(); }
    // The start window open and its init begun (0.5 s after opening).
    void OpenAndBeginInit() {
        view->BeginInit();
        ASSERT_NE(Win(), nullptr);
        Seconds(0.6);
        ASSERT_TRUE(static_cast<bool>(hold->held)) << "the init has begun";
    }
    // How long after `Close` the window took to close, in tenths of seconds.
    int TenthsUntilClosed(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            Seconds(0.1);
            if (!Win()->IsOpen()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(WindowStartTest, OpensWithTheVersionAnEmptyBarAndRunningDots) {
    view->BeginInit();
    Window_Start* w = Win();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_EQ(w->Root().Parent(), &manager->Layer(WindowLayer::Top));
    clock.Step();
    EXPECT_EQ(w->Root().Find("Version")->Get<Text>()->GetText(), "v1.0.0(1000000)");
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(static_cast<bool>(hold->held)) << "the init waits half a second";
    Seconds(0.5);
    EXPECT_TRUE(static_cast<bool>(hold->held));

    Text& dots = *w->Root().Find("LoadTip/Ing")->Get<Text>();
    std::vector<std::string> seen;
    // Samples the text for 4 s and keeps only its changes. Up to three dots make at most four
    // different texts, so six entries mean that the row has started over.
    for (int i = 0; i < 40; ++i) {
        Seconds(0.1);
        if (seen.empty() || seen.back() != dots.GetText()) seen.push_back(dots.GetText());
    }
    EXPECT_GE(seen.size(), 6u) << "the dots come one by one and start again";
    for (const auto& s : seen) EXPECT_LE(s.size(), 3u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "..."), seen.end());
}

// The bar shows progress minus 0.1, held at 0: 0.05 would give -0.05 and shows 0, and 1.0 shows
// 0.9. The last tenth is left for the fill that follows the close request.
TEST_F(WindowStartTest, TheBarTrailsTheProgressByATenth) {
    OpenAndBeginInit();
    Win()->OnProgress(0.05f);
    Seconds(0.6);
    EXPECT_EQ(Fill(), 0) << "never below empty";
    Win()->OnProgress(0.5f);
    // Shorter than the 0.6 s given to the other values, so the next progress arrives early; the
    // bar must still end at 0.9.
    Seconds(0.2);
    Win()->OnProgress(1.0f);
    Seconds(0.6);
    EXPECT_NEAR(Fill(), 0.9f, 1e-4);
}

struct MinimumTime {
    const char* what;
    int initSeconds;
    bool adFree;
    // Sets both the service's answer and an event sent before the close request.
    bool splashEnded;
    // The loop counts from 1, so -1 never matches and no event is sent.
    int splashIntoFill;  // tenths of seconds after the close request; -1: none
    int closesAfter;     // tenths of seconds after the close request
};

void PrintTo(const MinimumTime& c, std::ostream* os) { *os << c.what; }

struct WindowStartTiming : WindowStartTest, ::testing::WithParamInterface<MinimumTime> {};

TEST_P(WindowStartTiming, TheMinimumTimeLeavesRoomForTheSplashAd) {
    const MinimumTime& c = GetParam();
    StartupServices::Current().IsAdFree = [&c] { return c.adFree; };
    StartupServices::Current().IsSplashEnded = [&c] { return c.splashEnded; };
    OpenAndBeginInit();
    if (c.splashEnded) {
        client->Event->Dispatch(ClientEvent::SplashAdRefresh, {true});
        EXPECT_TRUE(Win()->IsOpen()) << "no effect before the client is done";
    }
    // The init began 0.5 s after opening and 0.6 s have passed, so 0.1 s of it is already used.
    // For an init of 3 s this waits 2.9 s more.
    Seconds(c.initSeconds - 0.1);
    // What the client's init-done does.
    manager->Close(1000);
    // The request is only noted at this point; the window stays open until the bar is full or the
    // splash ends.
    EXPECT_TRUE(Win()->isTryClose);
    int closed = -1;
    for (int i = 1; i <= 200 && closed < 0; ++i) {
        Seconds(0.1);
        // Sent after the frame and checked right below, so a splash at 20 must give a close at 20
        // without another frame. If the window never closes, `closed` stays -1 and the lower bound
        // fails.
        if (i == c.splashIntoFill) client->Event->Dispatch(ClientEvent::SplashAdRefresh, {true});
        if (!Win()->IsOpen()) closed = i;
    }
    // A tween first moves in the frame after it is made.
    EXPECT_GE(closed, c.closesAfter) << c.what;
    EXPECT_LE(closed, c.closesAfter + 1) << c.what;
    // A splash closes the window with the bar part full, so only the other cases must reach 1.
    if (c.splashIntoFill < 0) {
        EXPECT_NEAR(Fill(), 1.0f, 1e-4) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStartTiming,
    ::testing::Values(MinimumTime{"init of 3 s with ads on: the bar fills over 5 s", 3, false, false, -1, 50},
                      MinimumTime{"the splash ends 2 s into that fill", 3, false, false, 20, 20},
                      MinimumTime{"init of 10 s: the bar fills over 1 s", 10, false, false, -1, 10},
                      MinimumTime{"ads removed: always 1 s", 3, true, false, -1, 10},
                      MinimumTime{"the splash ended during init", 3, false, true, -1, 10}));

TEST_F(WindowStartTest, TheClientsDoneClosesTheWindowOnceAndRunsTheFirstEntry) {
    StartupServices::Current().IsAdFree = [] { return true; };
    OpenAndBeginInit();
    hold->held();
    LogCapture log;
    for (int i = 0; i < 100 && !client->Inited(); ++i) Seconds(0.1);
    ASSERT_TRUE(client->Inited());
    EXPECT_TRUE(log.Contains("[Client] Init End"));
    EXPECT_TRUE(Win()->isTryClose);
    // With ads removed the fill takes 1 s; the extra 0.1 s covers the frame in which the tween is
    // made.
    Seconds(1.1);
    EXPECT_FALSE(Win()->IsOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"Game_Open", "InitLeaderboard", "GoMain(true)", "Restore(false)"}));
    EXPECT_FALSE(Window_Loading::Inst()->GetNode().ActiveSelf()) << "the loading backdrop goes";

    // Nothing happens twice.
    client->Event->Dispatch(ClientEvent::SplashAdRefresh, {true});
    manager->Close(1000);
    Win()->Close();
    Seconds(2);
    EXPECT_EQ(calls.size(), 4u);

    // Entering the screen again only shows the display.
    view->BeginInit();
    EXPECT_FALSE(Win()->IsOpen());
    EXPECT_EQ(calls.back(), "GoMain(false)");
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(WindowStartTest, ASplashDuringTheFillClosesAtOnceAndOnlyOnce) {
    OpenAndBeginInit();
    int done = 0;
    Win()->Msg->OnDone = [&] { ++done; };
    manager->Close(1000);
    Seconds(0.5);
    client->Event->Dispatch(ClientEvent::SplashAdRefresh, {true});
    // No frame runs between the event and this check, so the close has to happen inside
    // `Dispatch`.
    EXPECT_FALSE(Win()->IsOpen());
    client->Event->Dispatch(ClientEvent::SplashAdRefresh, {true});
    // Longer than the longest fill in the timing cases, so a fill left running after the early
    // close would show up as a second `OnDone`.
    Seconds(10);
    EXPECT_EQ(done, 1);
}
