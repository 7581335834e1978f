#pragma once

#include <memory>

#include "engine/ui/PropClick.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Msg_Window_GameStart.h"
#include "ui/windows/Props_Window_GameStart.h"
#include "ui/windows/WindowEnum.h"

// The game menu opened from the head-up display's play button: new game, replay, the daily
// challenge and the statistics. Opened again while open it keeps its panel where it is. Its
// buttons leave the display held: the next window or the new game's refresh releases it; only
// the backdrop's close (when the opener allows it) releases it here.
class Window_GameStart : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_GameStart";

    Props_Window_GameStart props;
    std::shared_ptr<Msg_Window_GameStart> Msg;

    Engine::PropClick btnNewGame{*this, "Content/BtnNewGame", [this] { BtnNewGame(); }};
    Engine::PropClick btnReplay{*this, "Content/BtnReplay", [this] { BtnReplay(); }};
    Engine::PropClick btnDaily{*this, "Content/BtnDaily", [this] { BtnDaily(); }};
    Engine::PropClick btnStatistics{*this, "Content/BtnStatistics", [this] { BtnStatistics(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

    // Leaving a daily level this way never counts as a loss: its moves are dropped first.
    void BtnNewGame();
    void BtnReplay();
    void BtnDaily();
    void BtnStatistics();
    // The backdrop tap: nothing when the opener said the menu cannot close.
    void BtnClose() override;

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
    bool SlidesInWhenOpenAgain() const override { return false; }

private:
    // Closes into the window `target`, which takes over the backdrop and the held display; a
    // window that is not built yet is logged and the menu stays.
};
