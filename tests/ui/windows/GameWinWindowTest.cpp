/*
 * Checks the win window from opening to follow-up, with the wins made by
 * GameDataManager::OnGameWin or by a message sent straight to the window. The fixture supplies the
 * game, banner permission and event hub through the process-wide GameFlowHooks, and a silent
 * output whose clip counts stand for sound. Tests step the clock past the slide before they judge
 * the celebration or tap the button, because both depend on where the panel is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "SilentAudio.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "engine/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"
#include "progress/Msg_Window_GameWin.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WinStarBurst.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_GameWin.h"

using namespace Engine;

namespace {

// The win window over a game module of its own, a silent output that notes every clip, and
// an event hub for the banner and orientation changes.
struct GameWinWindowTest : ::testing::Test, InterfaceFixture {
    SilentAudio audio;
    GameDataManager game;
    EventManager events;
    // Read through the IsBannerAllowed hook; changing it moves nothing until an event makes the
    // open window ask again.
    bool banner = false;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        ASSERT_TRUE(audio.Start(*world));

        registry = WindowRegistry();
        registry.Register<Window_GameWin>(WindowId(WindowEnum::GameWin), Window_GameWin::Path);
        game.Stats = std::make_unique<GameStatistics>();
        GameFlowHooks& hooks = GameFlowHooks::Current();
        hooks.Game = [this] { return &game; };
        hooks.IsBannerAllowed = [this] { return banner; };
        hooks.Events = [this] { return &events; };
        Start();
    }
    // The hooks go first because they capture this fixture. The windows and their world follow,
    // and the audio, which was started on that world, stops last.
    void TearDown() override {
        GameFlowHooks::Current() = GameFlowHooks::Defaults();
        manager.reset();
        world.reset();
        audio.Stop();
    }

    // Looks the window up anew at each call. It also finds a loaded window that is closed, so
    // tests can ask it for IsOpen after closing; before the first opening the result may be null.
    Window_GameWin* Win() const { return manager->Get<Window_GameWin>(WindowId(WindowEnum::GameWin)); }
    // Does not step the clock, so the panel has yet to slide in when this returns. Callers choose
    // how long to wait.
    Window_GameWin* Open(std::function<void()> onNext = {}, const std::string& caption = "NEW GAME") {
        auto msg = std::make_shared<Msg_Window_GameWin>();
        msg->BtnInfo = caption;
        msg->OnNext = std::move(onNext);
        return static_cast<Window_GameWin*>(manager->Show(WindowId(WindowEnum::GameWin), msg));
    }
    std::string Shown(const char* path) const { return Win()->Root().Find(path)->Get<Text>()->GetText(); }
    int WinClips() const { return audio.Count("Game_Win"); }
    // Null while no celebration is running, which the tests use to see that the burst has not
    // begun or has been removed.
    Node* Burst() const { return Win()->Root().Find(WinStarBurst::NodeName); }
    void Tap(Node* node) {
        ASSERT_NE(node, nullptr);
        world->Pointer().Tap(*node);
        clock.Step();
    }
};

}  // namespace

// The win accounting opens the window before it clears the match, so the window shows the
// final score with the time bonus, and best scores that already count this game.
TEST_F(GameWinWindowTest, ShowsTheWonGameAsTheWinAccountingLeavesIt) {
    // The total is the score plus the time bonus, such as 500 + 80 = 580. The time is minutes and
    // seconds, such as 1000 s = 16 * 60 + 40, shown as 16:40.
    struct Case {
        float seconds;
        int score;
        int moves;
        const char* time;
        const char* total;
    };
    const Case cases[] = {
        {125, 500, 97, "02:05", "580"},   // bonus 80
        {1000, 500, 140, "16:40", "510"}, // bonus 10
        {95, 0, 60, "01:35", "105"},      // bonus 105
    };
    // Runs across the cases, because the game and its statistics live on between them. The first
    // total, 580, stays the best when 510 and 105 follow, so a window that showed the latest total
    // as the best would fail.
    int best = 0;
    for (const Case& c : cases) {
        game.Timer = c.seconds;
        game.Score = c.score;
        game.Move = c.moves;
        game.OnGameWin();
        ASSERT_NE(Win(), nullptr);
        ASSERT_TRUE(Win()->IsOpen());
        best = std::max(best, std::stoi(c.total));
        EXPECT_EQ(Shown("Content/Info/Score/Text"), c.total) << c.seconds;
        EXPECT_EQ(Shown("Content/Info/Time/Text"), c.time);
        EXPECT_EQ(Shown("Content/Info/Move/Text"), std::to_string(c.moves));
        EXPECT_EQ(Shown("Content/Info/TodayBest/Text"), std::to_string(best));
        EXPECT_EQ(Shown("Content/Info/Best/Text"), std::to_string(best));
        EXPECT_EQ(Shown("Content/BtnContinue/Text"), GameUtil::Localize("NEW GAME"));
        EXPECT_EQ(game.Score, 0) << "the match is cleared after the window has read it";
        manager->Close(WindowId(WindowEnum::GameWin));
        // The closing slide must end first; IsOpen is expected to be false only after it.
        Seconds(0.4);
        ASSERT_FALSE(Win()->IsOpen());
    }
}

// Looks at 0.3 s, before the slide ends, and at 0.6 s, after it. Clip and burst must be missing at
// the first look and present at the second, with the burst centred on the title.
TEST_F(GameWinWindowTest, TheWinClipAndTheStarsComeOnceWhenThePanelHasSlidIn) {
    Open();
    Seconds(0.3);
    EXPECT_EQ(WinClips(), 0) << "the panel is still sliding in";
    EXPECT_EQ(Burst(), nullptr);
    Seconds(0.3);
    EXPECT_EQ(WinClips(), 1);
    Node* burst = Burst();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->ChildCount(), static_cast<size_t>(WinStarBurst::StarCount));
    const Vec3 centre = Win()->Root().Find("Content/Title")->WorldPosition();
    EXPECT_NEAR(burst->WorldPosition().x, centre.x, 0.01);
    EXPECT_NEAR(burst->WorldPosition().y, centre.y, 0.01);

    Open();  // shown again while open: no second celebration
    Seconds(0.4);
    // The burst is fetched again after the wait, with a null check, since it may have been removed
    // in the meantime; the pointer taken earlier could be stale.
    Node* star = Burst() ? Burst()->Child(0) : nullptr;
    ASSERT_NE(star, nullptr);
    EXPECT_GT(star->LocalPosition().Length(), WinStarBurst::Radius * 0.5f) << "the stars fly outwards";
    Seconds(1.0);
    EXPECT_EQ(Burst(), nullptr) << "the burst is removed when it is over";
    EXPECT_EQ(WinClips(), 1);

    // A new opening celebrates again.
    manager->Close(WindowId(WindowEnum::GameWin));
    Seconds(0.4);
    Open();
    Seconds(0.6);
    EXPECT_EQ(WinClips(), 2);
    ASSERT_NE(Burst(), nullptr);
    manager->Close(WindowId(WindowEnum::GameWin));
    // A single frame is far shorter than the burst, so its absence comes from the closing and not
    // from the stars running out.
    clock.Step();
    EXPECT_EQ(Burst(), nullptr) << "closed early, the window takes its stars along";
}

TEST_F(GameWinWindowTest, TheStarsFlyOnUnscaledTime) {
    // With the game clock at a standstill, both the slide and the stars still have to finish; on
    // scaled time the clip at 0.6 s would never come.
    world->Clock().SetTimeScale(0);
    Open();
    Seconds(0.6);
    EXPECT_EQ(WinClips(), 1);
    ASSERT_NE(Burst(), nullptr);
    Seconds(1.0);
    EXPECT_EQ(Burst(), nullptr);
}

TEST_F(GameWinWindowTest, ItsButtonClosesFirstAndThenRunsTheFollowUpOnce) {
    int next = 0;
    // Starts as true so that the false expected below can only have been written by the follow-up
    // itself.
    bool openWhenRun = true;
    Open([&] {
        ++next;
        openWhenRun = Win()->IsOpen();
    }, "CONTINUE");
    Seconds(0.6);
    EXPECT_EQ(Shown("Content/BtnContinue/Text"), "CONTINUE");
    EXPECT_TRUE(Paused());
    Tap(Win()->Root().Find("Content/BtnContinue"));
    // The tap has already stepped one frame, so the follow-up is shown to wait for the slide and
    // not just for the next frame.
    EXPECT_EQ(next, 0) << "the panel slides out first";
    Seconds(0.4);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(openWhenRun);
    EXPECT_FALSE(Win()->IsOpen());
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
    EXPECT_FALSE(Paused());
    // One more second shows that the follow-up is not run again later.
    Seconds(1);
    EXPECT_EQ(next, 1);
}

// The tap lands at the same spot that closes the start menu. Here it must neither close the window
// nor run the follow-up, which is left to the button.
TEST_F(GameWinWindowTest, TapsOnTheBackdropDoNothing) {
    int next = 0;
    Open([&] { ++next; });
    Seconds(0.6);
    world->Pointer().Tap(Vec2{150, 1800});  // clear of the panel
    clock.Step();
    Seconds(0.5);
    EXPECT_TRUE(Win()->IsOpen());
    EXPECT_EQ(next, 0);
}

TEST_F(GameWinWindowTest, TheBannerMovesThePanelAtOnceWhileTheWindowIsOpen) {
    banner = true;
    Open();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Win()->trmContent->AnchoredPosition().y, Window_GameWin::BannerOffsetY);
    banner = false;
    // No clock step follows the dispatch, so the new offset has to be set inside the event handler
    // and not by a tween.
    events.Dispatch(ClientEvent::BannerAdRefresh);
    EXPECT_FLOAT_EQ(Win()->trmContent->AnchoredPosition().y, 0);
    banner = true;
    events.Dispatch(ClientEvent::ScreenOrientationRefresh);
    EXPECT_FLOAT_EQ(Win()->trmContent->AnchoredPosition().y, Window_GameWin::BannerOffsetY);

    manager->Close(WindowId(WindowEnum::GameWin));
    Seconds(0.4);
    // Closing must remove both listeners. banner is still true here, so a listener left behind
    // would pull the panel from OffScreenY to BannerOffsetY on the next dispatch.
    EXPECT_EQ(events.ListenerCount(ClientEvent::BannerAdRefresh), 0u);
    EXPECT_EQ(events.ListenerCount(ClientEvent::ScreenOrientationRefresh), 0u);
    events.Dispatch(ClientEvent::BannerAdRefresh);
    EXPECT_FLOAT_EQ(Win()->trmContent->AnchoredPosition().y, UIHelper::OffScreenY) << "a closed window stays put";
}
