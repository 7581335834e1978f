#include "engine/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void FrameClock::BeginFrame(double unscaledSeconds) {
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0) unscaledSeconds = 0;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    deltaTime_ = std::min(unscaledSeconds, maxDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
}

int FrameClock::TakeFixedSteps() {
    // A tiny tolerance keeps a frame of exactly n fixed steps from losing one to rounding.
    const double eps = 1e-9;
    int steps = 0;
    while (fixedAccumulator_ + eps >= fixedDeltaTime_ && steps < 1000) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

}  // namespace Engine
