#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/scene/Pool.h"

// Flings the children of its node out from the centre at every spawn from the pool: each one
// on its own spoke (every other one a little shorter and turned), growing, spinning and fading
// out over the second half.
class EffectBurst : public Engine::Behaviour, public IPoolObject {
public:
    float radius = 420;
    double seconds = 0.9;
    bool unscaled = false;

    // Starts the burst over from the centre.
    void Play();
    void OnPoolSpawn() override { Play(); }
    void OnPoolDespawn() override {}

    // The template element "EffectBurst" {"radius", "seconds", "unscaled"}.
    static void RegisterElement();
};
