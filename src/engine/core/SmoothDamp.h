#pragma once

#include <limits>

#include "engine/core/Vector.h"

namespace Engine {

// One step of a critically damped spring from `current` towards `target`: roughly
// `smoothTime` seconds close most of the distance. `velocity` carries the spring's state from
// step to step; the result never overshoots the target. `maxSpeed` limits the speed (none by
// default); a step of zero time changes nothing.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace Engine
