#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector.h"

// Moves one interface element to its left-handed place (and draw order) while the game's
// left-hand setting is on, and back when it is off. An element hidden while the setting
// changed is right again when it is shown.
class Item_LeftHand : public Engine::Behaviour {
public:
    // Scene data: 0 leaves the position alone, -1 the draw order.
    float LeftHandPosX = 0;
    int LeftHandSiblingIndex = -1;

    Engine::Vec3 basePosition;
    Engine::Vec3 leftHandPosition;
    int baseSiblingIndex = 0;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription listener_;
};
