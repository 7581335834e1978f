/*
 * Turns world points into screen pixels and back for an orthographic view. Both conversions build
 * the same box, twice the effective size tall and as wide as the aspect asks, centred on
 * Position(), and map it linearly onto the screen.
 */
#include "engine/core/Camera.h"

#include "engine/core/World.h"

namespace Engine {

void Camera::Awake() { GetWorld().cameras_.push_back(Handle<Camera>(this)); }

float Camera::EffectiveOrthographicSize() const {
    if (FollowCanvas) return GetWorld().Screen().CanvasSize().y / 2;
    return OrthographicSize;
}

float Camera::Aspect() const {
    if (AspectOverride > 0) return AspectOverride;
    const auto& s = GetWorld().Screen();
    if (FollowCanvas) {
        const Vec2 c = s.CanvasSize();
        // A canvas with no height counts as square, which avoids a division by zero.
        return c.y > 0 ? c.x / c.y : 1;
    }
    return s.Height() > 0 ? static_cast<float>(s.Width()) / static_cast<float>(s.Height()) : 1;
}

Vec3 Camera::Position() const {
    if (FollowCanvas) {
        const Vec2 c = GetWorld().Screen().CanvasSize();
        return {c.x / 2, c.y / 2, GetNode().WorldPosition().z};
    }
    return GetNode().WorldPosition();
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const auto& s = GetWorld().Screen();
    const float h = 2 * EffectiveOrthographicSize();
    const float w = h * Aspect();
    if (h <= 0 || w <= 0) return {};
    const Vec3 c = Position();
    // With a view 10 tall centred on y 0 and a screen 1000 high, world y 2.5 gives (2.5 + 5) / 10
    // * 1000 = 750.
    return {(world.x - (c.x - w / 2)) / w * static_cast<float>(s.Width()),
            (world.y - (c.y - h / 2)) / h * static_cast<float>(s.Height())};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const auto& s = GetWorld().Screen();
    const float h = 2 * EffectiveOrthographicSize();
    const float w = h * Aspect();
    if (s.Width() <= 0 || s.Height() <= 0) return Position();
    const Vec3 c = Position();
    return {c.x - w / 2 + screen.x / static_cast<float>(s.Width()) * w,
            c.y - h / 2 + screen.y / static_cast<float>(s.Height()) * h, 0};
}

}  // namespace Engine
