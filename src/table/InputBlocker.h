#pragma once

#include <functional>

#include "engine/core/Scheduler.h"

// The table's use of the input blocker that keeps touches away while cards move on their own
// (the deal, the restore, the win). The interface layer installs its blocker; until then the
// engine's pointer input is switched off and on, with the same safety limit after which the
// block lifts by itself.
//
// Whether the block is up is asked of the blocker that holds it, so a block that lifted by its
// limit, or belonged to a world or interface that is gone, never reads as up.
class InputBlocker {
public:
    static constexpr float SafetyLimit = 15;

    // shown, limit in seconds.
    using Implementation = std::function<void(bool shown, float limit)>;
    // Whether the installed blocker's block is up.
    using Query = std::function<bool()>;

    static void Show(float limit = SafetyLimit);
    static void Hide();
    // Whether the table's block is up (as far as the table knows).
    static bool IsShown();
    // An empty implementation puts the built-in one back. Without a query the table's own
    // Show and Hide say whether the block is up.
    static void Install(Implementation implementation, Query isShown = {});

private:
    static void BuiltIn(bool shown, float limit);
};
