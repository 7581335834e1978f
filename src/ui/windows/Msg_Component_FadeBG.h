/*
 * Carries a callback that may be empty, so test it before calling.
 */
#pragma once

#include <functional>

#include "engine/ui/WindowMsg.h"

struct Msg_Component_FadeBG : Engine::WindowMsg {
    std::function<void()> OnDone;
};
