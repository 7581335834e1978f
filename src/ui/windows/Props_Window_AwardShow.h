/*
 * Binds the award window's title.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_AwardShow : Engine::Props {
    /* Both props share one element: this switches it, the next writes its text. */
    Engine::PropActive actTitle{*this, "Content/Title"};
    Engine::PropText txtTitle{*this, "Content/Title"};
};
