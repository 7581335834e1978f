#include "engine/core/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close rational fit of exp(-x): cheap, and exact enough for a frame's step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = change.Length();
    if (std::isfinite(maxChange) && length > maxChange && length > 0) change = change * (maxChange / length);
    const Vec3 goal = current - change;

    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 output = goal + (change + temp) * decay;

    // Past the target means the spring would swing back: stop on it instead.
    if ((target - current).Dot(output - target) > 0) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace Engine
