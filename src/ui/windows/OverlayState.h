#pragma once

#include "engine/ui/WindowManager.h"

// An overlay's state (its instance, its claims) as the running interface keeps it: its window
// manager owns it, so a new interface (a relaunch, the next test) starts without the claims of
// the one before. With no interface running there is one for the process.
template <class T>
T& OverlayState() {
    if (Engine::WindowManager* m = Engine::WindowManager::Current()) return m->InterfaceState<T>();
    static T detached;
    return detached;
}
