#pragma once

#include <cstdint>

// The window ids. The framework loads every one of them at start-up, in ascending order.
enum class WindowEnum : int32_t {
    Start = 1000,
    Main = 1001,
    Options = 1002,
    Statistics = 1003,
    DailyChallenge = 1004,
    CommonTip = 1005,
    Praise = 1006,
    Feedback = 1007,
    RemoveAd = 1008,
    Guide = 1009,
    AwardShow = 1010,
    Refill = 1011,
    Theme = 1012,
    Task = 1013,
    GameStart = 2001,
    GameWin = 2002,
};

constexpr int WindowId(WindowEnum id) { return static_cast<int>(id); }
