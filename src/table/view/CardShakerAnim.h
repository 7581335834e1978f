#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

// Shakes a card sideways for a moment when the player's move is refused.
class CardShakerAnim : public Engine::Behaviour {
public:
    static constexpr float duration = 0.15f;
    static constexpr float angularSpeed = 50;
    static constexpr float amplitude = 20;

    Engine::Vec2 restPosition;
    bool shaking = false;
    float elapsed = 0;

    // A second shake while one runs puts the card back and lets the first one finish.
    void Shake();

protected:
    void Update() override;
};
