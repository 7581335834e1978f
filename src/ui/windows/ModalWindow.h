#pragma once

#include <functional>

#include "engine/ui/PropElement.h"
#include "engine/ui/Window.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_Main_MsgEnum.h"

struct WindowInfo;

// A window that opens over the table, with the settings of its row in the window table:
//   open   the head-up display is told to slide away and hold (when the window hides it), the
//          panel `trmContent` ("Content") slides in, the framework opens the window, and the
//          dim backdrop goes behind the panel with the window's alpha and tap action; then
//          OnOpen fills and commits the props;
//   close  by the player (BtnClose, the backdrop tap): the display is released, and Close
//          slides the panel out (the window is closing meanwhile), then closes the window, lets
//          go of its backdrop claim and runs OnNext, the opener's next step, which the
//          player's close leaves as it was.
// A window that hands over to another closes with OnNext set to open the next one, keeping
// its backdrop claim; the next window's backdrop claim takes over.
class ModalWindow : public Engine::Window {
public:
    Engine::PropNode trmContent{*this, "Content"};
    // Run once after the window has closed.
    std::function<void()> OnNext;

    // The window's row; null for an id outside the table.
    const WindowInfo* Info() const;

    // Gives every button of the window its press sound; a window with an Init of its own calls
    // this one too.
    void Init() override;
    void Open(const Engine::WindowMsgPtr& msg) override;
    void Close() override;
    // The player's close; a window whose close may be refused says so here.
    virtual void BtnClose();

protected:
    // Open and not closing: the player's presses still count.
    bool Answering() const { return IsOpen() && !IsClosing(); }
    virtual void OnOpen(const Engine::WindowMsgPtr& msg) {}
    // The settings and guide windows slide in only when they were not open already.
    virtual bool SlidesInWhenOpenAgain() const { return true; }
    // What a tap on the backdrop does; by default as the window table says.
    virtual std::function<void()> BackdropTap();
    // The framework's close followed by OnNext, once the panel is out.
    void CloseNow();
    // The framework's close, letting go of this window's backdrop claim before OnNext runs.
    void CloseHidingBackdrop();
    // Only windows that hide the display talk to it.
    void SendToHud(Window_Main_MsgEnum kind);
    // Closes this window for the window `target` (`name` in the log), which opens on the
    // bottom layer; false, with a line, when the interface has no such window.
    bool HandOver(WindowEnum target, const char* name);

private:
    bool hideBackdropOnClose_ = false;
};
