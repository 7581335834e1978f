#pragma once

#include <functional>

#include "engine/ui/WindowMsg.h"

// What the rating prompt is opened with; the window itself never runs OnDone.
struct Msg_Window_Praise : Engine::WindowMsg {
    std::function<void()> OnDone;
};
