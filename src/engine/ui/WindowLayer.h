#pragma once

namespace Engine {

// The interface's three layers, drawn in this order (Top in front).
enum class WindowLayer { Bottom = 0, Center = 1, Top = 2 };

}  // namespace Engine
