#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/ui/PropClick.h"
#include "engine/ui/UIComponent.h"

// The input block, up while a sequence moves cards or windows on its own. Each caller holds
// its own claim (named by any pointer it owns; null is the shared claim) with its own time
// limit, and input stays off while any claim lives: one sequence ending never re-opens input
// in the middle of another. A claim whose holder never lets go ends by its limit. The block and
// its claims belong to the running window manager.
class Component_Block : public Engine::UIComponent {
public:
    using Key = const void*;

    Component_Block();

    // Blocks all input for `owner`; after `delayHide` seconds of unscaled time (0: never) that
    // claim lifts by itself. Showing again under the same owner restarts its limit. The tap
    // action replaces any earlier one.
    static void Show(double delayHide, std::function<void()> onTap = {}, Key owner = nullptr);
    // Lifts the owner's claim; input returns when no claim is left.
    static void Hide(Key owner = nullptr);
    // Cancels the owner's pending auto-hide.
    static void Clear(Key owner = nullptr);

    static bool IsBlocking();
    static bool HasClaim(Key owner);
    static size_t ClaimCount();

    static Component_Block* Instance();

    Engine::PropClick BtnTap{*this, "Block", [] { RunTap(); }};

    static constexpr const char* Path = "Windows/Component_Block";

private:
    static void RunTap();
};
