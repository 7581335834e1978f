#pragma once

#include <optional>

#include "engine/core/Vector.h"

namespace Engine {

// A 2D placement (rotation, scale and shear in a..d, translation in tx, ty) with a z offset
// carried alongside, which is all a flat canvas needs.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;
    float tz = 0;

    static Affine Identity() { return {}; }
    // Translation, then rotation about z (degrees, counter-clockwise), then scale.
    static Affine FromTrs(Vec3 position, float rotationZDegrees, Vec2 scale);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Vec3 Translation() const { return {tx, ty, tz}; }

    // this ∘ other: other applied first.
    Affine operator*(const Affine& o) const;
    // Empty when the placement collapses an axis (a zero scale).
    std::optional<Affine> Inverse() const;
};

}  // namespace Engine
