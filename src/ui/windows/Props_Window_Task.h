/*
 * Ties a time text, a reward box with its progress, and a list of task items to the layout.
 */
#pragma once

#include "engine/ui/PropList.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "ui/windows/Item_Task.h"

struct Props_Window_Task : Engine::Props {
    Engine::PropText txtTime{*this, "Content/Time/Text"};
    Engine::PropSprite sprRewardBox{*this, "Content/Reward/Box"};
    Engine::PropSlider sliReward{*this, "Content/Reward/Progress"};
    /* Lies beneath the slider's own node, so renaming that node breaks both paths. */
    Engine::PropText txtRewardProgress{*this, "Content/Reward/Progress/Text"};
    Engine::PropList<Item_Task> tasks{*this, "Content/Tasks/Content"};
};
