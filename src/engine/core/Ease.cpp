/*
 * Shapes a time share with one closed formula for each curve, all running from 0 to 1.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) t = 0;  // also catches NaN
    if (t > 1) t = 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // The halves meet at t 0.5, where both formulas give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutQuart: {
            const float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::OutSine: return static_cast<float>(std::sin(t * std::numbers::pi / 2));
    }
    return t;
}

}  // namespace Engine
