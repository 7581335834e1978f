#pragma once

#include <cstdint>

// The event hub's ids; the numbers are fixed because every part of the game names them.
enum class ClientEvent : int32_t {
    DailyRefresh = 0,
    BannerAdRefresh = 1,
    SplashAdRefresh = 2,
    BackdropRefresh = 3,
    CardFrontRefresh = 4,
    CardBackRefresh = 5,
    LeftHandRefresh = 6,
    TopBarRefresh = 7,
    ScreenOrientationRefresh = 8,
    LetterSizeRefresh = 9,
    GameWin = 10,
    DailyChallengeWin = 11,
    NewGame = 12,
};
