#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "progress/Msg_Window_DailyChallenge.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_DailyChallenge.h"

class DailyChallengeManager;
class DailyChallengeMonth;

// The daily-challenge calendar: the current or the previous month, a medal on every solved
// day, the month's progress with its three reward medals, and the selected day with its play
// or replay button. The 42 cells sit at fixed places, so a month's first day lands in the
// column of its weekday whatever cells hide.
class Window_DailyChallenge : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_DailyChallenge";
    static constexpr int CellCount = 42;

    Props_Window_DailyChallenge props;
    Engine::PropNode trmMedalCover1{*this, "Content/Medal/1/Cover"};
    Engine::PropNode trmMedalCover2{*this, "Content/Medal/2/Cover"};
    Engine::PropNode trmMedalCover3{*this, "Content/Medal/3/Cover"};
    std::shared_ptr<Msg_Window_DailyChallenge> Msg;

    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};
    Engine::PropClick btnNext{*this, "Content/Calendar/Top/BtnNext", [this] { BtnNext(); }};
    Engine::PropClick btnPre{*this, "Content/Calendar/Top/BtnPre", [this] { BtnPre(); }};
    Engine::PropClick btnPlay{*this, "Content/Bottom/BtnPlay", [this] { BtnPlay(); }};
    Engine::PropClick btnRePlay{*this, "Content/Bottom/BtnRePlay", [this] { BtnPlay(); }};
    Engine::PropClick btnMedal1{*this, "Content/Medal/1", [this] { BtnMedal(1); }};
    Engine::PropClick btnMedal2{*this, "Content/Medal/2", [this] { BtnMedal(2); }};
    Engine::PropClick btnMedal3{*this, "Content/Medal/3", [this] { BtnMedal(3); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

    void Show(DailyChallengeMonth& month);
    void RefreshUI(DailyChallengeMonth& month);
    void RefreshMedalReward(DailyChallengeMonth& month);

    void BtnClose() override;
    void BtnNext();
    void BtnPre();
    // Play and replay: the day is dealt once the panel is out.
    void BtnPlay();
    void BtnMedal(int tier);

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
    bool SlidesInWhenOpenAgain() const override { return false; }

private:
    static DailyChallengeManager* Daily();
    // The month moved on while the calendar showed: its cells may name days that are gone.
    void OnDailyChanged();

    DailyChallengeMonth* shown_ = nullptr;
    Engine::Subscription dailyChanged_;
};
