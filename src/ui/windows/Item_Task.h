#pragma once

#include <functional>

#include "engine/ui/PropClick.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

class TaskInfo;

// One row of the task window: the task's title, its progress, its reward, and one of three
// states: a collect button (finished), a go-to button (still to play) or the finished mark
// (collected).
struct Item_Task : Engine::Props {
    static constexpr int ActivityReward = 100;

    Engine::PropText txtTitle{*this, "Title"};
    Engine::PropSlider sliProgress{*this, "Progress"};
    Engine::PropText txtProgress{*this, "Progress/Text"};
    Engine::PropText txtReward{*this, "Reward"};
    Engine::PropActive actBtnCollect{*this, "BtnCollect"};
    Engine::PropClick btnCollect{*this, "BtnCollect"};
    Engine::PropActive actBtnGoTo{*this, "BtnGoTo"};
    Engine::PropClick btnGoTo{*this, "BtnGoTo"};
    Engine::PropActive actFinish{*this, "Finish"};

    // Null for a row with no task of the day: it shows no button.
    TaskInfo* Info = nullptr;
    // Runs after a collect.
    std::function<void()> OnCollect;
    // Where the task is played; set once by the window.
    std::function<void(const TaskInfo&)> OnGoTo;

    void Set(TaskInfo* info, std::function<void()> onCollect);
    // The window commits.
    void RefreshUI();
    // Collects only what can be collected; the button goes at once, so a second press finds
    // nothing.
    void BtnCollect();
    void BtnGoTo();
};
