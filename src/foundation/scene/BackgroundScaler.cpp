/*
 * Sizes a node from the camera's view and the bounds of its sprite or mesh, so as to cover the
 * view. Start falls back to the world's main camera if none is set and calls UpdateScale, which
 * gathers bounds and view, asks CoverScale for the scale, and applies it together with a position
 * offset. When something needed is absent, it logs and leaves the node as it is.
 */
#include "foundation/scene/BackgroundScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

using Engine::Log;
using Engine::Vec2;
using Engine::Vec3;

void BackgroundScaler::Start() {
    if (!targetCamera) targetCamera = Engine::Handle<Engine::Camera>(GetWorld().MainCamera());
    UpdateScale();
}

std::optional<Vec3> BackgroundScaler::CoverScale(const View& view, Vec2 bounds, Vec2 adjustAspect, Vec2 adjustScale) {
    const float w = bounds.x;
    const float h = bounds.y;
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(w > 0) || !(h > 0)) return std::nullopt;
    std::optional<Vec3> scale;
    if (view.orthographic) {
        const float viewH = 2 * view.orthographicSize;
        const float viewW = viewH * view.aspect;
        // The larger ratio covers both directions: a 16 by 10 view over 8 by 4 bounds gives max(2,
        // 2.5) = 2.5, so the backdrop becomes 20 by 10 before adjustScale.
        const float s = std::max(viewW / w, viewH / h);
        scale = Vec3{s * adjustScale.x, s * adjustScale.y, 1};
    } else {
        if (adjustAspect.x == 0 || adjustAspect.y == 0) return std::nullopt;
        // Height of the view at the backdrop's depth; the factor 0.017453292 turns degrees into
        // radians.
        const float viewH = 2 * view.distance * std::tan(view.fieldOfView * 0.017453292f / 2);
        const float viewW = viewH * view.aspect;
        const float wide = w / adjustAspect.y * adjustAspect.x;
        const float s = std::max(viewW / wide, viewH / h);
        scale = Vec3{wide * s * adjustScale.x, s * adjustScale.y, 1};
    }
    if (!std::isfinite(scale->x) || !std::isfinite(scale->y)) return std::nullopt;
    return scale;
}

void BackgroundScaler::UpdateScale() {
    Engine::Node& node = GetNode();
    Engine::Camera* camera = targetCamera.Get();
    if (!camera) {
        Log::Error("Target Camera is null on " + node.Name());
        return;
    }
    std::optional<Vec2> bounds;
    // A sprite wins over a mesh; one without bounds ends the call instead of falling back to the
    // mesh.
    if (Engine::Drawable* sprite = spriteRenderer.Get()) {
        bounds = sprite->LocalBounds();
        if (!bounds) {
            Log::Error("Sprite is null on " + node.Name());
            return;
        }
    } else if (Engine::Drawable* mesh = meshRenderer.Get()) {
        bounds = mesh->LocalBounds();
        if (!bounds) {
            Log::Error("MeshFilter or mesh is null on " + node.Name());
            return;
        }
    } else {
        Log::Error("Neither SpriteRenderer nor MeshRenderer found on " + node.Name());
        return;
    }

    View view;
    view.orthographic = camera->Orthographic;
    view.orthographicSize = camera->EffectiveOrthographicSize();
    view.aspect = camera->Aspect();
    view.fieldOfView = camera->FieldOfView;
    // Depth along the view direction, not the straight distance, so moving the backdrop sideways
    // does not change its scale.
    view.distance = (node.WorldPosition() - camera->Position()).Dot(camera->Forward());
    auto scale = CoverScale(view, *bounds, adjustAspect, adjustScale);
    if (!scale) {
        // A zero would make the scale infinite and the backdrop vanish: keep the old one.
        Log::Error("Backdrop bounds or aspect have a zero on " + node.Name() + "; scale left unchanged");
        return;
    }
    node.SetLocalScale(*scale);
    node.SetLocalPosition(node.LocalPosition() + adjustPos);
}
