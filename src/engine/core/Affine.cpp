/*
 * Builds, combines and inverts placements that map a point to (a*x + c*y + tx, b*x + d*y + ty),
 * with z handled as a plain sum.
 */
#include "engine/core/Affine.h"

#include <cmath>
#include <numbers>

namespace Engine {

Affine Affine::FromTrs(Vec3 position, float rotationZDegrees, Vec2 scale) {
    const double radians = static_cast<double>(rotationZDegrees) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(radians));
    const float sn = static_cast<float>(std::sin(radians));
    Affine m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.tz = tz + o.tz;
    return m;
}

std::optional<Affine> Affine::Inverse() const {
    const float det = a * d - b * c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    Affine m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // The translation goes through the inverted 2x2 part and is negated, so m.a to m.d must be set
    // first. With scale 2 and tx 10, m.a is 0.5 and m.tx is -5, which takes x = 10 back to 0.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    m.tz = -tz;
    return m;
}

}  // namespace Engine
