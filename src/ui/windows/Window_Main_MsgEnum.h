#pragma once

#include <cstdint>

// What a message to the head-up display asks of it.
enum class Window_Main_MsgEnum : int32_t {
    RefreshUI = 0,
    AutoComplete = 1,
    ShowUI = 2,
    HideUI = 3,
    MagicWand = 4,
    HideTop = 5,
    ReleaseUI = 6,
    TweenProp = 7,
    HintProp = 8,
};
