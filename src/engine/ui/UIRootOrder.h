#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Keeps its node the last root of the world, so that the interface draws over (and is hit
// before) scene roots made after it.
class UIRootOrder : public Behaviour {
protected:
    void Awake() override { Keep(); }
    void Update() override { Keep(); }

private:
    void Keep();
};

}  // namespace Engine
