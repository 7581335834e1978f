/*
 * Binds the tip's one text, which sits inside "Content".
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Component_CommonTip : Engine::Props {
    Engine::PropText txtInfo{*this, "Content/Info"};
};
