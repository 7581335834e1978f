/*
 * Answers once a frame whether to draw, from a frame counter, an interval and a timed hold.
 */
#include "engine/core/AppSettings.h"

namespace Engine {

void AppSettings::SetRenderFrameInterval(int interval, float holdSeconds) {
    renderFrameInterval_ = interval < 1 ? 1 : interval;
    renderHold_ = holdSeconds > 0 ? holdSeconds : 0;
    renderElapsed_ = 0;
}

bool AppSettings::TakeRenderFrame(double unscaledSeconds, bool changed) {
    ++renderFrame_;
    // Read before this frame's time is added, so the frame that uses up the hold may still draw.
    const bool holding = RenderHolding();
    if (holding) renderElapsed_ += static_cast<float>(unscaledSeconds > 0 ? unscaledSeconds : 0);
    if (renderFrame_ % static_cast<uint64_t>(renderFrameInterval_) != 0) return false;
    return changed || holding;
}

}  // namespace Engine
