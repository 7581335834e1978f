#pragma once

#include <functional>
#include <string>

#include "progress/RewardItem.h"

// How the modules below the interface show what the player was just given (the shop's and the
// bank's grants, the daily gift): the award window, which the composition installs. Until then a
// plain stand-in logs the award and runs onDone at once, so a grant never waits on a window that
// is not there.
class IAwardView {
public:
    virtual ~IAwardView() = default;

    // The caller keeps ownership; null goes back to the stand-in.
    static void Install(IAwardView* view);
    static IAwardView& Current();

    // The title comes already translated; empty shows none. onDone runs exactly once, after the
    // award was seen (or at once when it cannot be shown).
    virtual void Show(const RewardItems& items, const std::string& title, std::function<void()> onDone) = 0;
    void Show(const RewardItems& items, std::function<void()> onDone) { Show(items, {}, std::move(onDone)); }
};
