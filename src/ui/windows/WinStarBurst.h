#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Engine {
class Node;
}

// The win's celebration until the effects have their own: gold stars flung out from one
// point, growing and fading on unscaled time, gone when the burst is over.
class WinStarBurst {
public:
    static constexpr const char* NodeName = "Eff_GameWin";
    static constexpr int StarCount = 10;
    static constexpr float Radius = 420;
    static constexpr double Seconds = 0.9;

    // A burst under `parent` (drawn in front of its other children) centred on a world point.
    static Engine::NodeHandle Play(Engine::Node& parent, Engine::Vec3 worldPosition);
};
