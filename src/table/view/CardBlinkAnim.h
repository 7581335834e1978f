#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace Engine {
class Image;
}

// Makes a card's highlight pulse once (a hint) or glow while held (a hint's card in flight).
// Sits on the highlight image's own node.
class CardBlinkAnim : public Engine::Behaviour {
public:
    static constexpr float singleSpeed = 1.5f;
    static constexpr float heldSpeed = 3.5f;

    Engine::Handle<Engine::Image> image;
    Engine::Color baseColour;
    float level = 0;
    float direction = 1;
    float speed = singleSpeed;
    bool active = false;
    bool held = false;

    void Blink(bool hold);
    // Lets a held glow fade out; a single pulse ends by itself.
    void UnBlink();

protected:
    void Update() override;

private:
    bool found_ = false;
};
