/*
 * Carries a backdrop alpha as a window message, 0 unless set.
 */
#pragma once

#include "engine/ui/WindowMsg.h"

struct Msg_Component_AlphaBG : Engine::WindowMsg {
    float AlphaBG = 0;
};
