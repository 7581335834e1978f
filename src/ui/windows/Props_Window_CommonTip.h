/*
 * Binds the message box's question and its two buttons.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_CommonTip : Engine::Props {
    Engine::PropText txtInfo{*this, "Content/Info"};
    Engine::PropText txtYes{*this, "Content/Bottom/BtnYes/Text"};
    Engine::PropText txtNo{*this, "Content/Bottom/BtnNo/Text"};
    /* These switch the buttons themselves, the parents of the caption elements above. */
    Engine::PropActive actYes{*this, "Content/Bottom/BtnYes"};
    Engine::PropActive actNo{*this, "Content/Bottom/BtnNo"};
};
