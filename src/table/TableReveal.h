#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class CanvasGroup;
}

// Keeps the table out of sight and out of reach until its first game is laid out. Built at
// start, it sits above the loading backdrop, and the start window lets that backdrop show
// through: without this, the empty places would show through the start window.
class TableReveal : public Engine::Behaviour {
public:
    bool Revealed() const { return revealed_; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Handle<Engine::CanvasGroup> veil_;
    bool revealed_ = false;
};
