#pragma once

namespace Engine {
class Node;
class World;
class WindowManager;
}  // namespace Engine

// Where the shared overlays (block, toast, wait tip, fade, cursor) go: the Top layer of the
// running interface.
class UIOverlay {
public:
    static Engine::WindowManager* Manager();
    // The interface's world, or the current world when no interface runs.
    static Engine::World* World();
    // Under the Top layer, keeping its own layout, in front of everything there. Nothing
    // without an interface.
    static void MoveToTop(Engine::Node& node);
};
