#pragma once

#include <functional>
#include <vector>

#include "client/IWindowLoader.h"

namespace Engine {
class WindowManager;
}

// Start-up's view of the interface: every window id of the game, and their loading one per
// frame through the framework. An id whose window is not built yet counts as loaded.
class GameWindowLoader : public IWindowLoader {
public:
    explicit GameWindowLoader(Engine::WindowManager& manager) : manager_(manager) {}

    std::vector<int> WindowIds() const override;
    void LoadWindows(const std::vector<int>& ids, std::function<void(int id)> onLoaded,
                     std::function<void()> onAllLoaded) override;

private:
    Engine::WindowManager& manager_;
};
