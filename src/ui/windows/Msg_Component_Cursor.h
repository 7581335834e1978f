/*
 * Carries a scale and a speed, both 1 unless the sender changes them.
 */
#pragma once

#include "engine/ui/WindowMsg.h"

struct Msg_Component_Cursor : Engine::WindowMsg {
    float mScale = 1;
    float mSpeed = 1;
};
