#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

// The burst a card gives when it lands on a foundation: small copies of its suit sign fly
// out of it and fade. The sparks draw the suit sprite itself, so nothing is copied out of the
// atlas.
class CardSalute : public Engine::Behaviour {
public:
    static constexpr int Sparks = 10;
    static constexpr float Reach = 120;
    static constexpr float SparkSize = 34;
    static constexpr double Duration = 0.55;

    void Play(const Engine::SpriteRef& sprite);
    int LiveSparks() const;
};
