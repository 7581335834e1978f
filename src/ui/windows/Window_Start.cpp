/*
 * Runs the start screen from its opening to its single real close. Open resets the bar, listens
 * for the splash event and schedules StartInit, which hands the client two callbacks: one feeds
 * OnProgress, the other closes the window through its manager. Close is only a request; it fills
 * the bar over the remaining minimum time, and DoClose then finishes. The flags isTryClose and
 * isDoClose keep the splash event, the fill and repeated requests from closing too early or twice.
 */
#include "ui/windows/Window_Start.h"

#include <algorithm>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "client/UITextToLocal.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WindowManager.h"
#include "ui/windows/StartupServices.h"
#include "ui/windows/Window_Loading.h"
#include "ui/windows/WindowEnum.h"

void Window_Start::Init() {
    if (Engine::Text* label = txtLoadingLabel.Get())
        if (!label->GetNode().Get<UITextToLocal>()) label->GetNode().Add<UITextToLocal>();
}

void Window_Start::Open(const Engine::WindowMsgPtr& msg) {
    Window::Open(msg);
    Msg = Engine::MsgAs<Msg_Window_Start>(msg);
    startTime = GameUtil::NowSeconds();

    if (Engine::Text* dots = txtLoading.Get()) {
        dots->SetText("");
        Engine::UiTweens::Reveal(*dots, "...", 2).SetLoops(-1).SetUnscaled();
    }

    props.fillProgress = 0;
    const ConfigManager* config = Client::Inst ? Client::Inst->Config : nullptr;
    props.txtVersion = config ? TextFormat::FormatValues("v{0}({1})", config->Version(), config->VersionCode())
                              : std::string();
    CommitProps();

    // A delay still running from an earlier opening is stopped, or the client's init could be
    // started twice.
    initDelay_.Kill();
    Engine::Handle<Window_Start> self(this);
    initDelay_ = Engine::Tweens::Sequence(*this);
    initDelay_.AppendInterval(InitDelaySeconds).AppendCallback([self] {
        if (self) self->StartInit();
    });
    // Like the tweens here, the delay runs on unscaled time, so a changed game time scale does not
    // stretch it.
    initDelay_.SetUnscaled();

    if (Client::Inst && Client::Inst->Event)
        splash_ = Client::Inst->Event->Subscribe(
            ClientEvent::SplashAdRefresh,
            [self](ClientEvent id, const EventArgs& args) {
                if (self) self->OnSplashAdRefresh(id, args);
            },
            Engine::Owner(*this));
}

void Window_Start::StartInit() {
    // Replaces the time taken in Open, so the half second of delay does not count towards the
    // minimum time.
    startTime = GameUtil::NowSeconds();
    if (!Client::Inst) return;
    Engine::Handle<Window_Start> self(this);
    Client::Inst->InitStart(
        [self] {
            if (self && self->Manager()) self->Manager()->Close(WindowId(WindowEnum::Start));
        },
        [self](float p) {
            if (self) self->OnProgress(p);
        });
}

void Window_Start::SetFill(float value) {
    // The lag can push early targets below zero: a progress of 0.05 aims at -0.05, which is shown
    // as 0.
    props.fillProgress = std::max(value, 0.0f);
    CommitProps();
}

void Window_Start::OnProgress(float progress) {
    // The former slide is stopped so that two tweens do not write the bar at once. The new one
    // starts from the fill now shown; a report of 0.6 moves it to 0.5.
    twProgress.Kill();
    Engine::Handle<Window_Start> self(this);
    twProgress = Engine::Tweens::Float(
                     *this, [self] { return self ? self->props.fillProgress.Get() : 0.0f; },
                     [self](float v) {
                         if (self) self->SetFill(v);
                     },
                     progress - ProgressLag, ProgressSeconds)
                     .SetUnscaled();
}

void Window_Start::Close() {
    if (isDoClose) return;
    twProgress.Kill();
    isTryClose = true;
    const StartupServices& services = StartupServices::Current();
    const bool splashOver = (services.IsSplashEnded && services.IsSplashEnded()) || (services.IsAdFree && services.IsAdFree());
    const int64_t minimum = splashOver ? MinSecondsAfterSplash : MinSecondsWithSplash;
    // With the splash still to come and init begun 3 s ago, 8 - 3 = 5 s are left to fill the bar.
    // After 10 s the result is -2, which is raised to 1 so the fill is still seen.
    int64_t left = minimum - (GameUtil::NowSeconds() - startTime);
    if (left <= 0) left = 1;
    twClose.Kill();
    Engine::Handle<Window_Start> self(this);
    twClose = Engine::Tweens::Float(
                  *this, [self] { return self ? self->props.fillProgress.Get() : 0.0f; },
                  [self](float v) {
                      if (self) self->SetFill(v);
                  },
                  1.0f, static_cast<double>(left))
                  .SetUnscaled()
                  .OnComplete([self] {
                      if (self) self->DoClose();
                  });
}

void Window_Start::OnSplashAdRefresh(ClientEvent, const EventArgs&) {
    // Before Close has been asked for, the client is not done yet, so the end of the splash alone
    // must not close the window.
    if (!isTryClose || isDoClose) return;
    twClose.Kill();
    DoClose();
}

void Window_Start::DoClose() {
    if (isDoClose) return;
    // Raised before OnDone runs, so a close requested from within that callback returns at once.
    isDoClose = true;
    Client::Log("[UI] Start window closed");
    if (Msg && Msg->OnDone) Engine::Guard("start window done", [this] { Msg->OnDone(); });
    splash_.Disconnect();
    Window::Close();
    if (Window_Loading* loading = Window_Loading::Inst()) loading->GetNode().SetActive(false);
}
