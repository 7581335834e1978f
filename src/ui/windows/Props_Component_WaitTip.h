/*
 * Binds the waiting text and a separately switched ad icon.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Component_WaitTip : Engine::Props {
    Engine::PropText txtInfo{*this, "Info"};
    Engine::PropActive actAdIcon{*this, "AdIcon"};
};
