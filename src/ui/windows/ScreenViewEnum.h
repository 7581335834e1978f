#pragma once

#include <cstdint>

// The screen views: Main is the one screen of the game (ScreenView_Main); Game has no view.
enum class ScreenViewEnum : int32_t {
    Main = 0,
    Game = 1,
};
