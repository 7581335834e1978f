/*
 * Binds the red point on the daily button.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_GameStart : Engine::Props {
    Engine::PropActive actDailyRedPoint{*this, "Content/BtnDaily/RedPoint"};
};
