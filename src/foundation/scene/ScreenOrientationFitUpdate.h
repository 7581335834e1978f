#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ScreenInfo.h"
#include "engine/core/Vector.h"
#include "foundation/scene/ScreenOrientationFit.h"

// The polling form of ScreenOrientationFit: each frame it compares the screen orientation with
// the last one seen and, on a change, applies portrait or landscape layout (no anchors, no
// left-hand positions).
class ScreenOrientationFitUpdate : public Engine::Behaviour {
public:
    ScreenOrientationInfo Landscape;

    void ApplyOrientation(Engine::ScreenOrientation orientation);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Vec2 portraitPosition_{};
    Engine::Vec2 portraitSize_{};
    float portraitAngle_ = 0;
    Engine::Vec3 portraitScale_{1, 1, 1};
    Engine::ScreenOrientation lastOrientation_ = Engine::ScreenOrientation::Portrait;
};
