#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Engine {

// The view onto the scene. By default it follows the canvas: orthographic, half the canvas
// height tall, the canvas's aspect, centred on the canvas, so that world points are canvas
// points. A camera that does not follow the canvas looks along +z from its node.
class Camera : public Behaviour {
public:
    bool FollowCanvas = true;
    bool Orthographic = true;
    float OrthographicSize = 5;  // half the view height, when not following the canvas
    float FieldOfView = 60;      // vertical, degrees, for a perspective camera
    float AspectOverride = 0;    // width / height; 0 takes the screen's
    bool IsMain = true;

    float EffectiveOrthographicSize() const;
    float Aspect() const;
    Vec3 Position() const;
    Vec3 Forward() const { return {0, 0, 1}; }

    // World point to screen pixels (lower-left origin) and back, for an orthographic view.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

protected:
    void Awake() override;
};

}  // namespace Engine
