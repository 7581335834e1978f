/*
 * Carries the text for a tip, empty until the sender fills it.
 */
#pragma once

#include <string>

#include "engine/ui/WindowMsg.h"

struct Msg_Component_CommonTip : Engine::WindowMsg {
    std::string info;
};
