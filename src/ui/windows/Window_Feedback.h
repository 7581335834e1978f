#pragma once

#include <array>
#include <string>

#include "engine/ui/PropClick.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_Feedback.h"

// The feedback form after a rating below five stars: the player ticks any of five reasons and
// submits them, or closes the form; either way one "Feedback_Rate" event reports what was
// sent (nothing when closed without a submit). A submit with nothing ticked only shows a toast.
// Each opening reports once: presses after the panel began to slide out do nothing.
class Window_Feedback : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_Feedback";
    static constexpr int OptionCount = 5;
    // What each reason adds to the report, in the order they are added.
    static constexpr std::array<const char*, OptionCount> Tokens = {"AppFreeze/", "NotAttractive/", "TooManyAds/",
                                                                    "TooDiffcultOrEasy/", "Others/"};

    Props_Window_Feedback props;
    std::string strFeedback;

    Engine::PropClick btnOption1{*this, "Content/Options/1", [this] { BtnOption(1); }};
    Engine::PropClick btnOption2{*this, "Content/Options/2", [this] { BtnOption(2); }};
    Engine::PropClick btnOption3{*this, "Content/Options/3", [this] { BtnOption(3); }};
    Engine::PropClick btnOption4{*this, "Content/Options/4", [this] { BtnOption(4); }};
    Engine::PropClick btnOption5{*this, "Content/Options/5", [this] { BtnOption(5); }};
    Engine::PropClick btnSubmit{*this, "Content/BtnSubmit", [this] { BtnSubmit(); }};
    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

    bool IsTicked(int option) const { return option >= 1 && option <= OptionCount && ticked_[option - 1]; }
    void BtnOption(int option);
    void BtnSubmit();
    void BtnClose() override;

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;

private:
    void ShowTicks();
    std::array<bool, OptionCount> ticked_{};
};
