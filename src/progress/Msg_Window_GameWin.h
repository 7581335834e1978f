#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/WindowMsg.h"

// What the win window is opened with: the caption of its one button and what runs after the
// window has closed through that button. It lives beside the game module because the game and
// daily-challenge modules open the window, and they sit below the interface.
struct Msg_Window_GameWin : Engine::WindowMsg {
    std::string BtnInfo;
    std::function<void()> OnNext;
};
