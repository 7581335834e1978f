#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/windows/ScreenViewEnum.h"
#include "ui/windows/WindowEnum.h"

// The one screen of the game. Its first entry starts the client (preload, then the start
// window that runs the init); the start window's close runs the first-entry step, which opens
// the head-up display. A later entry only shows the display again.
class ScreenView_Main : public Engine::Behaviour {
public:
    int Name() const { return static_cast<int>(ScreenViewEnum::Main); }
    bool IsLoad() const { return isLoad_; }
    const std::vector<int> Windows{WindowId(WindowEnum::Start), WindowId(WindowEnum::Main)};

    void BeginInit();
    void BeginExit();

    // What follows the start window: analytics, the backdrop, the leaderboard, the head-up
    // display with its first interstitial, and a silent restore of purchases.
    static void FirstEntry();

private:
    bool isLoad_ = false;
};
