/*
 * Binds an award item's visibility, icon and amount, each set separately.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Component_AwardItem : Engine::Props {
    Engine::PropActive actItem{*this, ""};
    Engine::PropSprite sprIcon{*this, "Icon"};
    Engine::PropText txtAmount{*this, "Amount"};
};
