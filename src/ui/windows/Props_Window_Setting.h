/*
 * Ties the rows of a scrolling options list to typed members: nested toggle items, on/off switches
 * for whole rows, and one version text. Every path grows from one shared prefix, so moving the
 * list within the layout means changing one string.
 */
#pragma once

#include "engine/ui/PropItem.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "ui/windows/Item_Toggle.h"

struct Props_Window_Setting : Engine::Props {
    using Toggle = Engine::PropItem<Item_Toggle>;
    /* The final slash belongs to the prefix, because row names are appended straight to it:
       "Draw/Tog" gives "Content/Options/Viewport/Content/Draw/Tog". */
    static constexpr const char* Rows = "Content/Options/Viewport/Content/";

    Toggle togDraw{*this, std::string(Rows) + "Draw/Tog"};
    Toggle togHint{*this, std::string(Rows) + "Hint/Tog"};
    Toggle togSound{*this, std::string(Rows) + "Sound/Tog"};
    Toggle togVibrate{*this, std::string(Rows) + "Vibrate/Tog"};
    Toggle togLeftHand{*this, std::string(Rows) + "LeftHand/Tog"};
    Toggle togAutoMove{*this, std::string(Rows) + "AutoMove/Tog"};
    Toggle togScore{*this, std::string(Rows) + "ShowScore/Tog"};
    Toggle togTimeMoves{*this, std::string(Rows) + "ShowTimeMoves/Tog"};
    /* The three orientation toggles lie under one row, the node that actOrientation names, so
       switching that row off takes all three with it. */
    Toggle togOrientationPortrait{*this, std::string(Rows) + "Orientation/Portrait"};
    Toggle togOrientationLandscape{*this, std::string(Rows) + "Orientation/Landscape"};
    Toggle togOrientationAuto{*this, std::string(Rows) + "Orientation/Auto"};
    Toggle togMagicWand{*this, std::string(Rows) + "MagicWand/Tog"};
    Engine::PropActive actRemoveAds{*this, std::string(Rows) + "RemoveAds"};
    Engine::PropActive actVibrate{*this, std::string(Rows) + "Vibrate"};
    Engine::PropActive actOrientation{*this, std::string(Rows) + "Orientation"};
    Engine::PropActive actContact{*this, std::string(Rows) + "Contact"};
    Engine::PropActive actRestore{*this, std::string(Rows) + "Restore"};
    Engine::PropText txtVersion{*this, std::string(Rows) + "Version/Name"};
};
