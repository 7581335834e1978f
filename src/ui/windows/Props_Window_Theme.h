/*
 * Ties three toggles of one item type to the layout, one in each theme group: backdrop, card back
 * and card front.
 */
#pragma once

#include "engine/ui/PropItem.h"
#include "engine/ui/Props.h"
#include "ui/windows/Item_Toggle.h"

struct Props_Window_Theme : Engine::Props {
    Engine::PropItem<Item_Toggle> togBackdropAuto{*this, "Content/Themes/Backdrop/AutoTog"};
    Engine::PropItem<Item_Toggle> togCardBackAuto{*this, "Content/Themes/CardBack/AutoTog"};
    Engine::PropItem<Item_Toggle> togCardFrontAuto{*this, "Content/Themes/CardFront/AutoTog"};
};
