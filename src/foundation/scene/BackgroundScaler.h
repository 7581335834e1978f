#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Drawable.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

// Scales a backdrop so that it covers the camera's whole view, overflowing on one axis.
class BackgroundScaler : public Engine::Behaviour {
public:
    // What the scale is computed from.
    struct View {
        bool orthographic = true;
        float orthographicSize = 5;  // half the view height
        float aspect = 1;            // width / height
        float fieldOfView = 60;      // vertical, degrees
        float distance = 0;          // from the camera to the backdrop along its forward axis
    };

    Engine::Handle<Engine::Camera> targetCamera;  // the main camera when unset
    Engine::Vec2 adjustAspect{1, 1};
    Engine::Vec2 adjustScale{1, 1};
    Engine::Vec3 adjustPos{};
    Engine::Handle<Engine::Drawable> spriteRenderer;
    Engine::Handle<Engine::Drawable> meshRenderer;

    void UpdateScale();

    // The local scale covering the view with a backdrop of full size `bounds`; empty when the
    // bounds or the aspect have a zero (or the result would not be finite).
    static std::optional<Engine::Vec3> CoverScale(const View& view, Engine::Vec2 bounds, Engine::Vec2 adjustAspect,
                                                  Engine::Vec2 adjustScale);

protected:
    void Start() override;
};
