/*
 * Binds the refill window: the prop's title, icon, amount and description, and a button for each
 * way to refill.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_Refill : Engine::Props {
    Engine::PropText txtTitle{*this, "Content/Title/Text"};
    Engine::PropSprite imgIcon{*this, "Content/Item/Icon"};
    Engine::PropText txtAmount{*this, "Content/Item/Icon/Amount"};
    Engine::PropText txtDesc{*this, "Content/Desc"};
    // Each way has its own switch, since either entry in the message may be null.
    Engine::PropActive actBtnFree{*this, "Content/Bottom/BtnFree"};
    // The count can be hidden while the free button stays.
    Engine::PropActive actFreeCount{*this, "Content/Bottom/BtnFree/Count"};
    Engine::PropText txtFreeCount{*this, "Content/Bottom/BtnFree/Count/Amount"};
    Engine::PropActive actBtnRefill{*this, "Content/Bottom/BtnRefill"};
    // The paid entry's price on its button.
    Engine::PropText txtRefillPrice{*this, "Content/Bottom/BtnRefill/Text"};
};
