#pragma once

#include <functional>
#include <string>

#include "progress/RewardItem.h"

// What the player module shows above its layer: the award window with a title of its own (the
// daily gift). The composition points it at the window; the default logs the award, so a gift
// still reaches the bag without an interface.
struct PlayerHooks {
    // The title comes already translated.
    std::function<void(const RewardItems& items, const std::string& title)> ShowAward;

    static PlayerHooks& Current();
    static PlayerHooks Defaults();
};
