/*
 * Fills the game menu when it opens and turns its buttons into calls on the hooks from
 * GameFlowHooks::Current(). New game and replay first close the menu and then run their hooks,
 * while daily and statistics pass a target window to HandOver.
 */
#include "ui/windows/Window_GameStart.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/WindowManager.h"
#include "progress/GameDataManager.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/UIHelper.h"

void Window_GameStart::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title", "Content/BtnNewGame/Label", "Content/BtnReplay/Label",
                                      "Content/BtnDaily/Label", "Content/BtnStatistics/Label"});
}

void Window_GameStart::OnOpen(const Engine::WindowMsgPtr& msg) {
    Msg = Engine::MsgAs<Msg_Window_GameStart>(msg);
    OnNext = nullptr;
    const auto& completed = GameFlowHooks::Current().IsTodayCompleted;
    // The red dot is the default: it goes away only when the hook is set and reports today's
    // challenge as completed.
    props.actDailyRedPoint = !(completed && completed());
    CommitProps();
}

void Window_GameStart::BtnClose() {
    if (Msg && !Msg->CanClose) return;
    ModalWindow::BtnClose();
}

void Window_GameStart::BtnNewGame() {
    CloseHidingBackdrop();
    const GameFlowHooks& hooks = GameFlowHooks::Current();
    // The moves have to be zero before ExitChallenge runs, so the hook order below matters.
    if (hooks.IsDailyPlaying && hooks.IsDailyPlaying())
        if (GameDataManager* game = hooks.Game ? hooks.Game() : nullptr) game->Move = 0;
    if (hooks.ExitChallenge) hooks.ExitChallenge();
    if (hooks.StartNewGame) hooks.StartNewGame();
}

void Window_GameStart::BtnReplay() {
    CloseHidingBackdrop();
    const GameFlowHooks& hooks = GameFlowHooks::Current();
    if (hooks.RestartGame) hooks.RestartGame();
}

void Window_GameStart::BtnDaily() { HandOver(WindowEnum::DailyChallenge, "DailyChallenge"); }

void Window_GameStart::BtnStatistics() { HandOver(WindowEnum::Statistics, "Statistics"); }
