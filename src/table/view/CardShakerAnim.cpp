/*
 * Swings a card around a stored rest position until the duration has passed, then puts it back
 * exactly.
 */
#include "table/view/CardShakerAnim.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"

void CardShakerAnim::Shake() {
    Engine::Node& node = GetNode();
    if (shaking) {
        // The stored rest position is kept here; reading it in mid-swing would leave the card
        // displaced afterwards.
        node.SetLocalPosition({restPosition.x, restPosition.y, 0});
    } else {
        restPosition = node.LocalPosition().XY();
    }
    shaking = true;
}

void CardShakerAnim::Update() {
    if (!shaking) return;
    Engine::Node& node = GetNode();
    const auto& clock = GetWorld().Clock();
    const float t = static_cast<float>(clock.Time());
    // The phase comes from the world clock, so a shake may begin anywhere within 20 units of rest.
    node.SetLocalPosition({restPosition.x + amplitude * std::sin(t * angularSpeed), restPosition.y, 0});
    elapsed += static_cast<float>(clock.DeltaTime());
    if (elapsed <= duration) return;
    shaking = false;
    elapsed = 0;
    node.SetLocalPosition({restPosition.x, restPosition.y, 0});
}
