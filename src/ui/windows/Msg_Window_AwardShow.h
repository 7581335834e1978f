#pragma once

#include <functional>
#include <string>

#include "engine/ui/WindowMsg.h"
#include "progress/RewardItem.h"

// What the award window shows: the items granted, a title (already localised; empty for
// none) and what runs once the window has closed.
struct Msg_Window_AwardShow : Engine::WindowMsg {
    RewardItems ItemInfos;
    std::function<void()> OnDone;
    std::string Title;
};
