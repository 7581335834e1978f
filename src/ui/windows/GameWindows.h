#pragma once

#include <vector>

namespace Engine {
class WindowRegistry;
}

// The game's interface as the framework knows it. Every id of the window table is a window of
// the game; a window is registered (class, template) once it is built, so the template check
// covers exactly the built windows, and start-up counts the others as loaded without loading
// them. The shared components are registered for the template check as well.
class GameWindows {
public:
    static void Register(Engine::WindowRegistry& registry);
    // Every id of the window table, ascending.
    static std::vector<int> AllIds();
};
