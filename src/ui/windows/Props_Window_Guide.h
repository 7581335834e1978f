/*
 * Binds the guide's page buttons, four page points and skip caption.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_Guide : Engine::Props {
    /* The page buttons are enabled or disabled, not hidden, so they keep their place. */
    Engine::PropInteractable interBtnPre{*this, "Content/Bottom/BtnPre"};
    Engine::PropInteractable interBtnNext{*this, "Content/Bottom/BtnNext"};
    /* Points are numbered from 1 and marked by colour. */
    Engine::PropColor colPoint1{*this, "Content/Bottom/Points/1"};
    Engine::PropColor colPoint2{*this, "Content/Bottom/Points/2"};
    Engine::PropColor colPoint3{*this, "Content/Bottom/Points/3"};
    Engine::PropColor colPoint4{*this, "Content/Bottom/Points/4"};
    Engine::PropText txtBtnSkip{*this, "Content/Bottom/BtnSkip/Text"};
};
