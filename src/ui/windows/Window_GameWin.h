#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "foundation/scene/Pool.h"
#include "progress/Msg_Window_GameWin.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_GameWin.h"

// The result of a won game: score (with the time bonus), time, moves, today's best and the
// best score of the slot, read from the game module when it opens (the win accounting opens it
// before it clears the match). Its one button's caption and follow-up come with the message.
// It leaves the head-up display to the win accounting and ignores taps on its backdrop. The
// win clip and the celebration play once per opening, when the panel has slid in.
class Window_GameWin : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_GameWin";
    // Where the panel rests while a banner may show below it.
    static constexpr float BannerOffsetY = 150;

    Props_Window_GameWin props;
    Engine::PropNode trmEffectPos{*this, "Content/Title"};
    std::shared_ptr<Msg_Window_GameWin> Msg;

    Engine::PropClick btnContinue{*this, "Content/BtnContinue", [this] { BtnContinue(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;
    void Open(const Engine::WindowMsgPtr& msg) override;
    void Close() override;

    // Closes, and then runs the message's follow-up.
    void BtnContinue();
    // A banner came or went, or the screen turned: the panel's place again.
    void OnRefreshBottom();

private:
    void PlaceContent();
    void Celebrate();
    void FillProps();

    // The stars of this opening; they go back to the pool when the window closes early.
    Pool::Ticket burst_;
    Engine::Subscription bannerRefresh_;
    Engine::Subscription orientationRefresh_;
};
