/*
 * Binds the selection marks of five feedback options. They are independent switches, so choosing
 * one option means also switching off the mark of the previous one.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_Feedback : Engine::Props {
    Engine::PropActive actOption1Selected{*this, "Content/Options/1/Selected"};
    Engine::PropActive actOption2Selected{*this, "Content/Options/2/Selected"};
    Engine::PropActive actOption3Selected{*this, "Content/Options/3/Selected"};
    Engine::PropActive actOption4Selected{*this, "Content/Options/4/Selected"};
    Engine::PropActive actOption5Selected{*this, "Content/Options/5/Selected"};
};
