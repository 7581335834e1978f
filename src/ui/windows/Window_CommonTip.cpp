/*
 * Turns a message into a yes/no box and a press into one of its two actions. The three buttons all
 * go through Answer, which records the choice in isYes and isNo, and then through Finish once the
 * panel is out. ChosenAction reads the choice back together with Msg, so both must stay untouched
 * between the press and the close.
 */
#include "ui/windows/Window_CommonTip.h"

#include <string>

#include "client/GameUtil.h"
#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/WindowManager.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/UIHelper.h"

void Window_CommonTip::Open(const Engine::WindowMsgPtr& msg) {
    // Shown again while the last answer's panel slides out: the new slide-in cuts that close
    // short, so the answer the player gave runs now rather than never.
    std::function<void()> pending = IsClosing() ? ChosenAction() : nullptr;
    // Cleared before the pending action runs: if that action opens the box again, the nested Open
    // sees no close under way and does not run the same answer twice.
    SetClosing(false);
    if (pending) Engine::Guard("message box answer", [&] { pending(); });
    ModalWindow::Open(msg);
}

void Window_CommonTip::OnOpen(const Engine::WindowMsgPtr& msg) {
    Msg = Engine::MsgAs<Msg_Window_CommonTip>(msg);
    OnNext = nullptr;
    isYes = isNo = false;
    // Stands in for a missing message, so the texts and buttons below come from its defaults. It
    // is a local of the whole method because m may refer to it.
    const Msg_Window_CommonTip fallback;
    const Msg_Window_CommonTip& m = Msg ? *Msg : fallback;
    props.txtInfo = m.Info;
    props.txtYes = m.TxtYes.empty() ? GameUtil::Localize("YES") : m.TxtYes;
    props.txtNo = m.TxtNo.empty() ? GameUtil::Localize("NO") : m.TxtNo;
    props.actYes = m.IsShowYes;
    props.actNo = m.IsShowNo;
    CommitProps();
}

void Window_CommonTip::BtnYes() { Answer(true, false); }

void Window_CommonTip::BtnNo() { Answer(false, true); }

void Window_CommonTip::BtnClose() { Answer(false, false); }

void Window_CommonTip::Answer(bool yes, bool no) {
    if (IsClosing() || !IsOpen()) return;
    SetClosing(true);
    isYes = yes;
    isNo = no;
    Engine::Handle<Window_CommonTip> self(this);
    auto finish = [self] {
        if (self) self->Finish();
    };
    // Without a panel there is no slide to wait for, so the box finishes at once.
    if (trmContent)
        UIHelper::SlideOut(*trmContent, finish);
    else
        finish();
}

void Window_CommonTip::Finish() {
    // Taken before the close: the action may open the box again with a new message.
    std::function<void()> action = ChosenAction();
    if (Manager())
        Manager()->Close(Id());
    else
        Close();
    if (action) Engine::Guard("message box answer", [&] { action(); });
}

void Window_CommonTip::Close() {
    Component_AlphaBG::Hide(Root());
    Engine::Window::Close();
}

// Returns the action by value, so it outlives a change of Msg. The close button leaves both flags
// false and gets an empty function.
std::function<void()> Window_CommonTip::ChosenAction() const {
    if (!Msg) return nullptr;
    if (isYes) return Msg->OnYes;
    if (isNo) return Msg->OnNo;
    return nullptr;
}
