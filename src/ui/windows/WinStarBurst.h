#pragma once

#include "engine/core/Vector.h"
#include "foundation/scene/Pool.h"

namespace Engine {
class Node;
}

// The win's celebration: the effect "Effect/Eff_GameWin" played through the effect manager,
// gold stars and glints flung out from one point on unscaled time and back in the pool when
// the burst is over. The numbers are those of its template.
class WinStarBurst {
public:
    static constexpr const char* NodeName = "Eff_GameWin";
    static constexpr int StarCount = 10;
    static constexpr float Radius = 420;

    // A burst under `parent` (drawn in front of its other children) centred on a world point;
    // the ticket returns it early. An empty ticket when the effect did not load.
    static Pool::Ticket Play(Engine::Node& parent, Engine::Vec3 worldPosition);
    // Back to the pool, unless that hand-out is over already.
    static void Stop(const Pool::Ticket& ticket);
};
