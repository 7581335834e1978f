#pragma once

#include <functional>
#include <string>

#include "engine/ui/WindowMsg.h"

// A yes/no question for the message box. The texts come already localised; an empty caption
// shows the localised "YES" or "NO". The chosen action runs once the box has closed.
struct Msg_Window_CommonTip : Engine::WindowMsg {
    std::string Info;
    std::string TxtYes;
    std::string TxtNo;
    std::function<void()> OnYes;
    std::function<void()> OnNo;
    bool IsShowYes = true;
    bool IsShowNo = true;
};
