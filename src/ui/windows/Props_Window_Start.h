/*
 * Ties a progress fill and a version text to their paths.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_Start : Engine::Props {
    Engine::PropFill fillProgress{*this, "Progress"};
    Engine::PropText txtVersion{*this, "Version"};
};
