#pragma once

#include <cstdint>

#include "engine/core/Routine.h"

namespace Engine {

// The two clocks of a world. The game clock runs at the time scale (0 pauses it) and its frame
// step is capped, so a long stall does not fling animations; the unscaled clock follows real
// time, for interface animations and timers that must run while the game is paused.
class FrameClock {
public:
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Delta(ClockKind c) const { return c == ClockKind::Game ? deltaTime_ : unscaledDeltaTime_; }
    // Seconds since the world started, on each clock.
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double Now(ClockKind c) const { return c == ClockKind::Game ? time_ : unscaledTime_; }
    // Frames begun since the world started; the first frame is 1.
    uint64_t FrameCount() const { return frameCount_; }

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double MaxDeltaTime() const { return maxDeltaTime_; }
    void SetMaxDeltaTime(double seconds) { maxDeltaTime_ = seconds > 0 ? seconds : maxDeltaTime_; }
    // The step of the fixed-rate updates, on the game clock.
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : fixedDeltaTime_; }

    // Begins a frame that lasted `unscaledSeconds` of real time.
    void BeginFrame(double unscaledSeconds);
    // How many fixed-rate steps this frame owes.
    int TakeFixedSteps();

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    uint64_t frameCount_ = 0;
    double timeScale_ = 1;
    double maxDeltaTime_ = 1.0 / 3.0;
    double fixedDeltaTime_ = 0.02;
    double fixedAccumulator_ = 0;
};

}  // namespace Engine
