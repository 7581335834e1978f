/*
 * Runs a glow as a level from 0 to 1: Blink starts it, Update moves it each frame and writes it as
 * the image's alpha, and UnBlink sends it back down.
 */
#include "table/view/CardBlinkAnim.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

void CardBlinkAnim::Blink(bool hold) {
    if (!found_) {
        found_ = true;
        if (Engine::Image* img = GetNode().Get<Engine::Image>()) {
            image = Engine::Handle<Engine::Image>(img);
            baseColour = img->GetColor();
        }
    }
    level = 0;
    active = true;
    held = hold;
    speed = hold ? heldSpeed : singleSpeed;
}

void CardBlinkAnim::UnBlink() {
    if (!held) return;
    held = false;
    // A held level keeps climbing past 1, so it is set back; otherwise the fade would first use up
    // the excess with no visible change.
    level = 1;
    speed = singleSpeed;
}

void CardBlinkAnim::Update() {
    if (!active) return;
    if (level >= 1 && !held) {
        direction = -1;
    } else if (level <= 0) {
        direction = 1;
    }
    level += speed * static_cast<float>(GetWorld().Clock().DeltaTime()) * direction;
    if (level <= 0) {
        active = false;
        level = 0;
    }
    if (Engine::Image* img = image.Get()) img->SetColor(baseColour.WithAlpha(std::clamp(level, 0.f, 1.f)));
}
