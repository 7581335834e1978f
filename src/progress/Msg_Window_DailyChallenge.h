#pragma once

#include <functional>

#include "engine/ui/WindowMsg.h"

// What the calendar is opened with: what runs after it has closed through its close button or
// backdrop. It lives beside the daily-challenge module, which opens the calendar after a win and
// sits below the interface.
struct Msg_Window_DailyChallenge : Engine::WindowMsg {
    std::function<void()> OnNext;
};
