#pragma once

#include "engine/ui/PropClick.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_Statistics.h"

class GameDataManager;

// The player's statistics: the totals over every scoring mode and draw setting, one block for
// each draw setting of the standard scoring, and a reset that asks first. Opened from the game
// menu; the figures are read from the game module at each opening and after a reset.
class Window_Statistics : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_Statistics";

    Props_Window_Statistics props;

    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};
    Engine::PropClick btnReset{*this, "Content/Statistics/Viewport/Content/BtnReset", [this] { BtnReset(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

    void RefreshUI();
    // Asks in the message box; only its yes resets.
    void BtnReset();

    // Every figure back to 0, but the game on the table stays counted as played (it was
    // counted when dealt, and its win is still to come); saved at once.
    static void ResetStatistics(GameDataManager& game);

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
};
