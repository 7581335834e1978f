#pragma once

#include <functional>

#include "engine/core/Scheduler.h"

// The table's use of the input blocker that keeps touches away while cards move on their own
// (the deal, the restore, the win). The interface layer installs its blocker; until then the
// engine's pointer input is switched off and on, with the same safety limit after which the
// block lifts by itself.
class InputBlocker {
public:
    static constexpr float SafetyLimit = 15;

    // shown, limit in seconds.
    using Implementation = std::function<void(bool shown, float limit)>;

    static void Show(float limit = SafetyLimit);
    static void Hide();
    // Whether the table's block is up (as far as the table knows).
    static bool IsShown();
    // An empty implementation puts the built-in one back.
    static void Install(Implementation implementation);

private:
    static void BuiltIn(bool shown, float limit);
};
