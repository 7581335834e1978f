/*
 * Ties a statistics page to typed members: four texts for the overall figures, and two blocks for
 * the draw modes.
 */
#pragma once

#include "engine/ui/PropItem.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "ui/windows/Item_Statistics.h"

struct Props_Window_Statistics : Engine::Props {
    Engine::PropText txtAllPlayCount{*this, "Content/Statistics/Viewport/Content/All/PlayCount/Text"};
    Engine::PropText txtAllWinCount{*this, "Content/Statistics/Viewport/Content/All/WinCount/Text"};
    Engine::PropText txtAllWinRate{*this, "Content/Statistics/Viewport/Content/All/WinRate/Text"};
    Engine::PropText txtAllTotalScore{*this, "Content/Statistics/Viewport/Content/All/TotalScore/Text"};
    /* Both blocks use the same item type, so the layout has to keep the parts under Draw1 and
       Draw3 alike. */
    Engine::PropItem<Item_Statistics> draw1{*this, "Content/Statistics/Viewport/Content/Draw1"};
    Engine::PropItem<Item_Statistics> draw3{*this, "Content/Statistics/Viewport/Content/Draw3"};
};
