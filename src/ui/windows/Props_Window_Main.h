/*
 * Binds the head-up display: the figures at the top, the prop and mod buttons at the bottom, and
 * the banner background. The bottom groups exist in a left and a right copy, each with its own
 * props, so a change meant for both sides has to be made twice.
 */
#pragma once

#include "engine/ui/PropItem.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "ui/windows/Item_UsePropItem.h"

struct Props_Window_Main : Engine::Props {
    Engine::PropActive actTop{*this, "Content/Top"};
    /* Score, time and move each have two props on one element, one for visibility and one for the
       text. */
    Engine::PropActive actScore{*this, "Content/Top/Score"};
    Engine::PropText txtScore{*this, "Content/Top/Score"};
    Engine::PropActive actTime{*this, "Content/Top/Time"};
    Engine::PropText txtTime{*this, "Content/Top/Time"};
    Engine::PropActive actMove{*this, "Content/Top/Move"};
    Engine::PropText txtMove{*this, "Content/Top/Move"};
    Engine::PropActive actBtnAutoComplete{*this, "Content/Bottom/BtnAutoComplete"};
    Engine::PropActive actProps{*this, "Content/Bottom/Props"};
    Engine::PropActive actPropsRight{*this, "Content/Bottom/Props/Right"};
    Engine::PropActive actPropsLeft{*this, "Content/Bottom/Props/Left"};
    Engine::PropActive actPlayRedPoint{*this, "Content/Bottom/Table/Play/RedPoint"};
    /* Each prop button is a nested Item_UsePropItem with its own binding and subscription, so the
       left and right copies each need their own Set. */
    Engine::PropItem<Item_UsePropItem> itemShuffleRight{*this, "Content/Bottom/Props/Right/BtnShuffle"};
    Engine::PropItem<Item_UsePropItem> itemMagicRight{*this, "Content/Bottom/Props/Right/BtnMagic"};
    Engine::PropItem<Item_UsePropItem> itemShuffleLeft{*this, "Content/Bottom/Props/Left/BtnShuffle"};
    Engine::PropItem<Item_UsePropItem> itemMagicLeft{*this, "Content/Bottom/Props/Left/BtnMagic"};
    Engine::PropActive actModsRight{*this, "Content/Bottom/Mods/Right"};
    Engine::PropActive actModsLeft{*this, "Content/Bottom/Mods/Left"};
    Engine::PropActive actTaskRight{*this, "Content/Bottom/Mods/Right/BtnTask"};
    /* The red point lies under its task button, and each has its own switch. */
    Engine::PropActive actTaskRedPointRight{*this, "Content/Bottom/Mods/Right/BtnTask/RedPoint"};
    Engine::PropActive actTaskLeft{*this, "Content/Bottom/Mods/Left/BtnTask"};
    Engine::PropActive actTaskRedPointLeft{*this, "Content/Bottom/Mods/Left/BtnTask/RedPoint"};
    /* Lies outside "Content", unlike the other elements here. */
    Engine::PropActive actAdBannerBG{*this, "AdBannerBG"};
};
