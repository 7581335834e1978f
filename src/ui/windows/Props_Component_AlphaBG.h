/*
 * Binds a single colour prop to the "AlphaBG" element.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Component_AlphaBG : Engine::Props {
    Engine::PropColor colBG{*this, "AlphaBG"};
};
