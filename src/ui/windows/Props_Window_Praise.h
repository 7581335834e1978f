/*
 * Binds the five rating stars. A star is marked by its colour, not switched on and off, so
 * unchosen stars can stay visible.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_Praise : Engine::Props {
    Engine::PropColor colStar1{*this, "Content/Stars/1"};
    Engine::PropColor colStar2{*this, "Content/Stars/2"};
    Engine::PropColor colStar3{*this, "Content/Stars/3"};
    Engine::PropColor colStar4{*this, "Content/Stars/4"};
    Engine::PropColor colStar5{*this, "Content/Stars/5"};
};
