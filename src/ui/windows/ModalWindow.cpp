/*
 * Gives modal windows a common opening and closing sequence, steered by their row in the window
 * table. Closing has two stages: Close starts the slide-out, and CloseNow finishes when the panel
 * is out. The flag hideBackdropOnClose_ carries the kind of close from the first stage to the
 * second, so a handover can leave the backdrop up.
 */
#include "ui/windows/ModalWindow.h"

#include <string>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/WindowManager.h"
#include "ui/audio/AudioButton.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WindowInfo.h"

const WindowInfo* ModalWindow::Info() const { return WindowInfo::Find(Id()); }

void ModalWindow::Init() { AudioButton::AddToButtons(Root()); }

void ModalWindow::SendToHud(Window_Main_MsgEnum kind) {
    const WindowInfo* info = Info();
    if (!info || info->hud != HudRule::Hides || !Manager()) return;
    // Only HideUI carries the hold and the panel; a release sends false and an empty handle.
    const bool hide = kind == Window_Main_MsgEnum::HideUI;
    Manager()->Send(WindowId(WindowEnum::Main),
                    Msg_Window_Main::Make(kind, hide, hide && trmContent ? trmContent->GetHandle() : Engine::NodeHandle()));
}

std::function<void()> ModalWindow::BackdropTap() {
    const WindowInfo* info = Info();
    if (!info || info->tap == BackdropTap::Nothing || info->tap == BackdropTap::None) return {};
    // The tap may come after the window has gone, so it holds a handle and looks the window up
    // again.
    Engine::Handle<Engine::Window> self(this);
    return [self] {
        if (auto* w = dynamic_cast<ModalWindow*>(self.Get())) w->BtnClose();
    };
}

void ModalWindow::Open(const Engine::WindowMsgPtr& msg) {
    // Read before Window::Open, since the slide-in depends on the state before this call.
    const bool wasOpen = IsOpen();
    // Opened again during its slide-out: that close is called off, and the backdrop stays.
    hideBackdropOnClose_ = false;
    SendToHud(Window_Main_MsgEnum::HideUI);
    if (trmContent && (!wasOpen || SlidesInWhenOpenAgain())) UIHelper::SlideIn(*trmContent);
    Window::Open(msg);
    const WindowInfo* info = Info();
    // Without a row or a set alpha, the backdrop is shown with alpha 0.
    Component_AlphaBG::Show(Root(), info && info->backdropAlpha ? *info->backdropAlpha : 0.0f, BackdropTap());
    OnOpen(msg);
}

void ModalWindow::BtnClose() {
    SendToHud(Window_Main_MsgEnum::ReleaseUI);
    CloseHidingBackdrop();
}

void ModalWindow::CloseHidingBackdrop() {
    // Set before closing starts, because a window without a panel can reach CloseNow at once.
    hideBackdropOnClose_ = true;
    if (Manager())
        Manager()->Close(Id());
    else
        Close();
}

void ModalWindow::Close() {
    if (!trmContent) {
        CloseNow();
        return;
    }
    SetClosing(true);
    Engine::Handle<Engine::Window> self(this);
    UIHelper::SlideOut(*trmContent, [self] {
        if (auto* w = dynamic_cast<ModalWindow*>(self.Get())) w->CloseNow();
    });
}

void ModalWindow::CloseNow() {
    Window::Close();
    // Reading the flag also resets it, so it cannot carry over to a later close.
    if (std::exchange(hideBackdropOnClose_, false)) Component_AlphaBG::Hide(Root());
    // Taken out before it runs, so the step can set a new OnNext without losing it or running
    // twice.
    auto next = std::move(OnNext);
    OnNext = nullptr;
    if (next) Engine::Guard("after closing " + ResourcePath(), [&] { next(); });
}

bool ModalWindow::HandOver(WindowEnum target, const char* name) {
    Engine::WindowManager* windows = Manager();
    const int id = WindowId(target);
    // Checked before anything changes: on failure this window stays open and keeps its OnNext.
    if (!windows || !windows->Registry().Find(id)) {
        Engine::Log::Warning(std::string("[UI] Window ") + name + " (" + std::to_string(id) + ") is not registered");
        return false;
    }
    // Dropped so that CloseNow does not run the opener's step on top of the handover.
    OnNext = nullptr;
    windows->Close(Id());
    windows->Show(id, nullptr, Engine::WindowLayer::Bottom);
    return true;
}
