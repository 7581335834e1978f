/*
 * Carries a text and two flags that are off by default.
 */
#pragma once

#include <string>

#include "engine/ui/WindowMsg.h"

struct Msg_Component_WaitTip : Engine::WindowMsg {
    std::string info;
    bool isAd = false;
    bool isPause = false;
};
