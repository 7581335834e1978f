/*
 * Opens the real Window_GameStart over probe windows and drives it by pointer taps and a stepped
 * clock. A tap reaches the flow through GameFlowHooks, where the fixture's lambdas write to calls,
 * and reaches the display as messages that HudProbe stores. The tests compare both records,
 * together with the backdrop's owner and the pause state, at the tap and again after the closing
 * slide. The hooks are process-wide, so they are replaced in SetUp and put back in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/TemplateCheck.h"
#include "progress/GameDataManager.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Msg_Window_GameStart.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_GameStart.h"
#include "ui/windows/Window_GameWin.h"

using namespace Engine;

namespace {

// The head-up display as far as the menu talks to it.
class HudProbe : public Window {
public:
    std::vector<Window_Main_MsgEnum> got;
    // Filled in step with got: entry i is the node that message i named in RtShow, null if it
    // named none.
    std::vector<Node*> shown;
    void OnMessage(const WindowMsgPtr& msg) override {
        if (auto m = MsgAs<Msg_Window_Main>(msg)) {
            got.push_back(m->MsgEnum);
            shown.push_back(m->RtShow.Get());
        }
    }
};

// Stands for a window the menu hands over to.
class PanelProbe : public ModalWindow {};

// The menu over the game module and hooks that note what the menu asked of the flow.
struct GameStartWindowTest : ::testing::Test, InterfaceFixture {
    GameDataManager game;
    std::vector<std::string> calls;
    bool dailyPlaying = false;
    bool todayCompleted = false;
    // Move count at the moment StartNewGame was called. -1 means the hook has not run, which keeps
    // that case apart from a count of 0.
    int moveAtNewGame = -1;
    HudProbe* hud = nullptr;

    void SetUp() override {
        // At 0.05 s a frame, the waits of 0.4 s and 0.5 s below come to 8 and 10 frames, enough
        // for the panel to finish sliding.
        clock.SetFrameSeconds(0.05);
        // Only the windows under test, so the display's probe is the display.
        registry = WindowRegistry();
        registry.Register<Window_GameStart>(WindowId(WindowEnum::GameStart), Window_GameStart::Path);
        Put("Windows/Test_Hud", R"({"stretch": true})");
        Put("Windows/Test_Panel", R"({"stretch": true, "children": [{"name": "Content", "size": [400, 400]}]})");
        registry.Register<HudProbe>(WindowId(WindowEnum::Main), "Windows/Test_Hud");

        GameFlowHooks& hooks = GameFlowHooks::Current();
        hooks.Game = [this] { return &game; };
        // The recording hook leaves Move alone, so any change seen in moveAtNewGame was made by
        // the menu before the call.
        hooks.StartNewGame = [this] {
            calls.push_back("StartNewGame");
            moveAtNewGame = game.Move;
        };
        hooks.RestartGame = [this] { calls.push_back("RestartGame"); };
        hooks.ExitChallenge = [this] { calls.push_back("ExitChallenge"); };
        hooks.IsDailyPlaying = [this] { return dailyPlaying; };
        hooks.IsTodayCompleted = [this] { return todayCompleted; };
    }
    // The lambdas capture this fixture; left in place they would point to a destroyed object when
    // the next test runs.
    void TearDown() override { GameFlowHooks::Current() = GameFlowHooks::Defaults(); }

    // The display opens before the menu, so that it is there to receive the menu's first message.
    // Windows that a test adds to the registry are registered before this call.
    void StartInterface() {
        Start();
        hud = static_cast<HudProbe*>(manager->Show(WindowId(WindowEnum::Main)));
        clock.Step();
    }
    // Returns with the panel at rest, so taps that follow meet the buttons at their final places.
    // canClose decides whether a backdrop tap may close the menu.
    Window_GameStart* OpenMenu(bool canClose = true) {
        auto msg = std::make_shared<Msg_Window_GameStart>();
        msg->CanClose = canClose;
        auto* w = static_cast<Window_GameStart*>(manager->Show(WindowId(WindowEnum::GameStart), msg));
        Seconds(0.5);
        return w;
    }
    // A missing node fails the test but returns from Tap alone; the calling test goes on with its
    // later checks.
    void Tap(Node* node) {
        ASSERT_NE(node, nullptr);
        world->Pointer().Tap(*node);
        clock.Step();
    }
    // Low on the screen, clear of the panel.
    void TapBackdrop() {
        world->Pointer().Tap(Vec2{150, 1800});
        clock.Step();
    }
};

}  // namespace

// Adds the win window to the registry so that one check covers both templates. The problems are
// joined into one string, so a failure prints the whole list and not just the first entry.
TEST_F(GameStartWindowTest, BothTemplatesBindEveryField) {
    registry.Register<Window_GameWin>(WindowId(WindowEnum::GameWin), Window_GameWin::Path);
    WindowManager& wm = Start();
    std::string problems;
    for (const auto& p : TemplateCheck::CheckRegistry(wm)) problems += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems;
    EXPECT_TRUE(wm.Load(WindowId(WindowEnum::GameStart)));
    EXPECT_TRUE(wm.Load(WindowId(WindowEnum::GameWin)));
}

// The display must get exactly one HideUI, naming the menu's Content as the node to show. The
// menu's root also has to own the backdrop, and the table has to be paused.
TEST_F(GameStartWindowTest, OpeningHoldsTheDisplayAndPausesTheTableBehindABackdrop) {
    StartInterface();
    Window_GameStart* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(hud->got, std::vector<Window_Main_MsgEnum>{Window_Main_MsgEnum::HideUI});
    EXPECT_EQ(hud->shown.back(), menu->Root().Find("Content"));
    EXPECT_EQ(Component_AlphaBG::Owner(), &menu->Root());
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(menu->trmContent->AnchoredPosition().y, 0);

    // Opened again while open, the panel is not sent down to slide in a second time.
    manager->Show(WindowId(WindowEnum::GameStart), std::make_shared<Msg_Window_GameStart>());
    // One frame is enough to tell: a restarted slide would still be far from 0 after 0.05 s.
    clock.Step();
    EXPECT_FLOAT_EQ(menu->trmContent->AnchoredPosition().y, 0);
}

// ExitChallenge is expected even though no daily level is running, and ahead of StartNewGame. The
// calls are compared right after the tap, while the panel may still be sliding; the count is
// compared again after 0.4 s, so a second start triggered by the closing would show up.
TEST_F(GameStartWindowTest, NewGameClosesTheMenuLeavesTheChallengeAndStartsOneNewGame) {
    StartInterface();
    game.Move = 80;
    Window_GameStart* menu = OpenMenu();
    Tap(menu->Root().Find("Content/BtnNewGame"));
    EXPECT_EQ(calls, (std::vector<std::string>{"ExitChallenge", "StartNewGame"}));
    EXPECT_EQ(moveAtNewGame, 80) << "an ordinary game keeps its moves, so leaving it late counts a loss";
    Seconds(0.4);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::HideUI) << "the new game's refresh releases the display";
    EXPECT_EQ(calls.size(), 2u);
}

// Same 80 moves as the ordinary case, but the hook must see 0: the menu clears Move between the
// tap and StartNewGame, so the loss rule never sees the 80.
TEST_F(GameStartWindowTest, NewGameFromADailyLevelDropsItsMovesFirst) {
    StartInterface();
    game.Move = 80;
    dailyPlaying = true;
    Window_GameStart* menu = OpenMenu();
    Tap(menu->Root().Find("Content/BtnNewGame"));
    EXPECT_EQ(calls, (std::vector<std::string>{"ExitChallenge", "StartNewGame"}));
    EXPECT_EQ(moveAtNewGame, 0) << "leaving a daily level is never counted as a loss";
}

// Replay goes to RestartGame alone, with no ExitChallenge, so a challenge in progress stays a
// challenge. The last message stays HideUI, because this way out sends no release of its own.
TEST_F(GameStartWindowTest, ReplayClosesTheMenuAndRestartsOnce) {
    StartInterface();
    Window_GameStart* menu = OpenMenu();
    Tap(menu->Root().Find("Content/BtnReplay"));
    EXPECT_EQ(calls, std::vector<std::string>{"RestartGame"});
    Seconds(0.4);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::HideUI);
}

// Runs the same tap twice. With CanClose false it must change nothing; after a close through the
// manager and a new opening with true, it closes the menu. Unlike the game buttons, this way out
// sends ReleaseUI itself, since no new game follows to refresh the display, and it calls no flow
// hook.
TEST_F(GameStartWindowTest, ABackdropTapClosesOnlyWhenTheOpenerAllowsIt) {
    StartInterface();
    Window_GameStart* menu = OpenMenu(false);
    TapBackdrop();
    Seconds(0.4);
    EXPECT_TRUE(menu->IsOpen()) << "after a daily win only the buttons leave the menu";
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::HideUI);

    manager->Close(WindowId(WindowEnum::GameStart));
    Seconds(0.4);
    menu = OpenMenu(true);
    TapBackdrop();
    Seconds(0.4);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::ReleaseUI);
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameStartWindowTest, TheDailyRedPointShowsWhileTodaysChallengeIsUnsolved) {
    StartInterface();
    // The order false, true, false makes the point go on, off and on again, which proves that the
    // state is read at each opening and not kept from the first.
    for (bool completed : {false, true, false}) {
        todayCompleted = completed;
        Window_GameStart* menu = OpenMenu();
        EXPECT_EQ(menu->Root().Find("Content/BtnDaily/RedPoint")->ActiveSelf(), !completed) << completed;
        manager->Close(WindowId(WindowEnum::GameStart));
        Seconds(0.4);
    }
}

TEST_F(GameStartWindowTest, ButtonsOfWindowsNotBuiltYetAreLoggedAndLeaveTheMenuOpen) {
    StartInterface();
    Window_GameStart* menu = OpenMenu();
    // Capturing starts after the menu is open, so the messages found below come from the two taps.
    LogCapture log;
    Tap(menu->Root().Find("Content/BtnDaily"));
    Tap(menu->Root().Find("Content/BtnStatistics"));
    Seconds(0.4);
    EXPECT_TRUE(log.Contains("[UI] Window DailyChallenge (1004) is not registered"));
    EXPECT_TRUE(log.Contains("[UI] Window Statistics (1003) is not registered"));
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(Component_AlphaBG::Owner(), &menu->Root());
    EXPECT_TRUE(calls.empty());
}

// Here the target window is registered, so the menu closes and hands over. The backdrop claim
// passes to the new window's root and the pause goes on. Not a single ReleaseUI may be sent, or
// the display would come back for a moment between the two windows.
TEST_F(GameStartWindowTest, StatisticsTakesOverTheBackdropAndTheHeldDisplay) {
    registry.Register<PanelProbe>(WindowId(WindowEnum::Statistics), "Windows/Test_Panel");
    StartInterface();
    Window_GameStart* menu = OpenMenu();
    Tap(menu->Root().Find("Content/BtnStatistics"));
    Seconds(0.5);
    EXPECT_FALSE(menu->IsOpen());
    Window* stats = manager->Get(WindowId(WindowEnum::Statistics));
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->IsOpen());
    EXPECT_EQ(Component_AlphaBG::Owner(), &stats->Root());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(std::count(hud->got.begin(), hud->got.end(), Window_Main_MsgEnum::ReleaseUI), 0);
    EXPECT_TRUE(calls.empty());
}

// With the game module's own new game behind the button: leaving a daily level of 80 moves
// counts no loss, leaving an ordinary game of 80 moves (over the limit of 50) counts one.
TEST_F(GameStartWindowTest, NewGameCountsALossOnlyWhenAnOrdinaryGameIsLeftLate) {
    struct Case {
        bool daily;
        int failStreakAfter;
    };
    // Both passes start with WinStreak 4 and FailStreak 1. Leaving the daily level keeps 4 and 1;
    // leaving the ordinary game gives 0 and 1 + 1 = 2.
    for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
        // Swaps the recording hook for the default one, so the tap really starts a game. The Game
        // hook still returns the fixture's module, whose streaks can then be read.
        GameFlowHooks::Current().StartNewGame = GameFlowHooks::Defaults().StartNewGame;
        StartInterface();
        game.Move = 80;
        game.WinStreak = 4;
        game.FailStreak = 1;
        dailyPlaying = c.daily;
        Window_GameStart* menu = OpenMenu();
        Tap(menu->Root().Find("Content/BtnNewGame"));
        EXPECT_EQ(game.FailStreak, c.failStreakAfter) << c.daily;
        EXPECT_EQ(game.WinStreak, c.daily ? 4 : 0) << c.daily;
        EXPECT_EQ(game.Move, 0) << "the new game starts from nothing";
        Seconds(0.4);
        // Drops this pass's windows, so the next case starts with a newly built interface. hud is
        // stale from here until StartInterface sets it again.
        manager.reset();
    }
}
