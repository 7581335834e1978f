#pragma once

#include <functional>

namespace Engine {

// Whether the system's pointer cursor shows (a finger picture can stand in for it).
class SystemCursor {
public:
    static void SetVisible(bool visible);
    static bool Visible();
    // The back-end's switch; without one only the flag changes.
    static void SetBackend(std::function<void(bool visible)> backend);
};

}  // namespace Engine
