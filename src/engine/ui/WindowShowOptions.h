#pragma once

#include "engine/ui/WindowLayer.h"

namespace Engine {

// Where and how WindowManager::Show puts a window, by name: Show(id, msg, {.layer = WindowLayer::Top,
// .addHistory = false}).
struct WindowShowOptions {
    WindowLayer layer = WindowLayer::Bottom;
    // In front of everything else on its layer.
    bool resetMask = true;
    // Noted in the history of open windows.
    bool addHistory = true;
};

}  // namespace Engine
