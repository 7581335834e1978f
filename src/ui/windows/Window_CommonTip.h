#pragma once

#include <functional>
#include <memory>

#include "engine/ui/PropClick.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Msg_Window_CommonTip.h"
#include "ui/windows/Props_Window_CommonTip.h"

// The game's yes/no message box, shown over whatever is open (it leaves the head-up display
// alone) with a darker backdrop that ignores taps. Openers show it by id with a
// Msg_Window_CommonTip on the layer they choose. Yes or no slides the panel out, closes the
// box and then runs that answer's action; the close button runs neither. Each opening takes
// one answer: presses during the slide-out change nothing (the box is closing from the answer on).
class Window_CommonTip : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_CommonTip";

    Props_Window_CommonTip props;
    std::shared_ptr<Msg_Window_CommonTip> Msg;
    // Which button ended the dialog.
    bool isYes = false;
    bool isNo = false;

    Engine::PropClick btnYes{*this, "Content/Bottom/BtnYes", [this] { BtnYes(); }};
    Engine::PropClick btnNo{*this, "Content/Bottom/BtnNo", [this] { BtnNo(); }};
    Engine::PropClick btnClose{*this, "Content/BtnClose", [this] { BtnClose(); }};

    Engine::Props* GetProps() override { return &props; }
    void Open(const Engine::WindowMsgPtr& msg) override;
    // The framework's close, at once, taking the box's backdrop with it.
    void Close() override;

    void BtnYes();
    void BtnNo();
    void BtnClose() override;

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;

private:
    void Answer(bool yes, bool no);
    void Finish();
    std::function<void()> ChosenAction() const;
};
