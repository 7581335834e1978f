/*
 * Shows the figures of a won game and celebrates it. The opening of a closed window slides the
 * panel in, subscribes to banner and orientation changes and celebrates when the slide ends; a
 * repeated Open just places the panel and fills the figures again. Close ends the burst and the
 * subscriptions first, then slides the panel out, and CloseNow comes last.
 */
#include "ui/windows/Window_GameWin.h"

#include <string>

#include "client/AudioPath.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/WindowManager.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WinStarBurst.h"

void Window_GameWin::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title", "Content/Info/Score/Label", "Content/Info/Time/Label",
                                      "Content/Info/Move/Label", "Content/Info/TodayBest/Label", "Content/Info/Best/Label"});
}

void Window_GameWin::PlaceContent() {
    if (!trmContent) return;
    const auto& banner = GameFlowHooks::Current().IsBannerAllowed;
    trmContent->SetAnchoredPosition({0, banner && banner() ? BannerOffsetY : 0.0f});
}

void Window_GameWin::Open(const Engine::WindowMsgPtr& msg) {
    // Read before Window::Open runs, so that a second Open on a shown window does not slide,
    // subscribe or celebrate again.
    const bool wasOpen = IsOpen();
    PlaceContent();
    if (!wasOpen) {
        // The slide and the events call back after this method has returned, so they hold a handle
        // and check it before each use.
        Engine::Handle<Window_GameWin> self(this);
        if (trmContent)
            UIHelper::SlideIn(*trmContent, [self] {
                if (self) self->Celebrate();
            });
        const auto& events = GameFlowHooks::Current().Events;
        if (EventManager* hub = events ? events() : nullptr) {
            auto refresh = [self](ClientEvent, const EventArgs&) {
                if (self) self->OnRefreshBottom();
            };
            bannerRefresh_ = hub->Subscribe(ClientEvent::BannerAdRefresh, refresh, Engine::Owner(*this));
            orientationRefresh_ = hub->Subscribe(ClientEvent::ScreenOrientationRefresh, refresh, Engine::Owner(*this));
        }
    }
    Window::Open(msg);
    Msg = Engine::MsgAs<Msg_Window_GameWin>(msg);
    OnNext = nullptr;
    Component_AlphaBG::Show(Root(), 0, {});
    FillProps();
}

void Window_GameWin::FillProps() {
    // Without a game module the texts keep their former values; without statistics both best
    // scores read 0.
    if (const GameDataManager* game = GameFlowHooks::CurrentGame()) {
        props.txtMove = std::to_string(game->Move);
        props.txtTime = GameUtil::FormatDuration(static_cast<double>(game->Timer));
        props.txtScore = std::to_string(game->Score);
        const GameStatistics* stats = game->Stats.get();
        props.txtTodayBestScore = std::to_string(stats ? stats->GetTodayBestScore(game->Mode, game->IsOneCardSet) : 0);
        props.txtBestScore = std::to_string(stats ? stats->GetBestScore(game->Mode, game->IsOneCardSet) : 0);
    }
    props.txtBtnContinue = Msg ? Msg->BtnInfo : std::string();
    CommitProps();
}

void Window_GameWin::Celebrate() {
    AudioManager::PlaySfx(AudioPath::GameWin);
    if (Engine::Node* at = trmEffectPos.Get()) burst_ = WinStarBurst::Play(Root(), at->WorldPosition());
}

void Window_GameWin::OnRefreshBottom() {
    if (IsOpen()) PlaceContent();
}

void Window_GameWin::BtnContinue() {
    // The follow-up must be set before closing starts, because without a panel to slide, Close
    // finishes at once.
    OnNext = Msg ? Msg->OnNext : nullptr;
    if (Manager())
        Manager()->Close(Id());
    else
        Close();
}

void Window_GameWin::Close() {
    WinStarBurst::Stop(burst_);
    // An emptied ticket keeps a later Close from stopping this burst a second time.
    burst_ = {};
    bannerRefresh_.Disconnect();
    orientationRefresh_.Disconnect();
    Engine::Handle<Window_GameWin> self(this);
    auto finish = [self] {
        if (!self) return;
        Component_AlphaBG::Hide(self->Root());
        self->CloseNow();
    };
    if (trmContent)
        UIHelper::SlideOut(*trmContent, finish);
    else
        finish();
}
