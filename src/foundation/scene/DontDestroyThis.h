#pragma once

#include "engine/core/Behaviour.h"

// Keeps its object (its whole root, in fact) alive across scene unloads.
class DontDestroyThis : public Engine::Behaviour {
protected:
    void Awake() override;
};
