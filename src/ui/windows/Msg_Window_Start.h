#pragma once

#include <functional>

#include "engine/ui/WindowMsg.h"

struct Msg_Window_Start : Engine::WindowMsg {
    // Run once, when the start window closes.
    std::function<void()> OnDone;
};
