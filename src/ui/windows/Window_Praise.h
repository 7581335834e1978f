#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/PropClick.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Msg_Window_Praise.h"
#include "ui/windows/Props_Window_Praise.h"

// The rating prompt: one to five stars. Five stars submitted ask the store for its review
// prompt; fewer (or none) hand over to the feedback form, which keeps the display held and
// takes over the backdrop. Either way the prompt is never offered again. Each opening takes
// one answer: a press once the panel has begun to slide out does nothing.
class Window_Praise : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_Praise";
    static constexpr int StarCount = 5;
    static constexpr Engine::Color Gold{1.0f, 0.80184f, 0.0f, 1.0f};
    static constexpr Engine::Color Unlit{0.0f, 0.0f, 0.0f, 0.4f};

    Props_Window_Praise props;
    std::shared_ptr<Msg_Window_Praise> Msg;
    int starCount = 0;

    Engine::PropClick btnStar1{*this, "Content/Stars/1", [this] { BtnStar(1); }};
    Engine::PropClick btnStar2{*this, "Content/Stars/2", [this] { BtnStar(2); }};
    Engine::PropClick btnStar3{*this, "Content/Stars/3", [this] { BtnStar(3); }};
    Engine::PropClick btnStar4{*this, "Content/Stars/4", [this] { BtnStar(4); }};
    Engine::PropClick btnStar5{*this, "Content/Stars/5", [this] { BtnStar(5); }};
    Engine::PropClick btnSubmit{*this, "Content/BtnSubmit", [this] { BtnSubmit(); }};
    Engine::PropClick btnLater{*this, "Content/BtnLater", [this] { BtnLater(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

    // Stars 1..n lit, the others dimmed.
    void SelectStars(int n);
    void BtnStar(int n);
    void BtnSubmit();
    void BtnLater();
    void BtnClose() override { BtnLater(); }

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
};
