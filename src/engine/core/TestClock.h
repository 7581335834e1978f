#pragma once

#include <cstdint>

namespace Engine {

class World;

// Steps a world frame by frame with a fixed frame time, for tests.
class TestClock {
public:
    explicit TestClock(World& world, double frameSeconds = 1.0 / 60.0) : world_(world), frame_(frameSeconds) {}

    double FrameSeconds() const { return frame_; }
    void SetFrameSeconds(double seconds) { frame_ = seconds; }

    // Runs `frames` frames of the frame time.
    void Step(int frames = 1);
    // Runs one frame of exactly `seconds`.
    void StepBy(double seconds);
    // Runs frames of the frame time until exactly `seconds` have passed (the last frame takes
    // the remainder); returns how many frames ran.
    int Advance(double seconds);

private:
    World& world_;
    double frame_;
};

}  // namespace Engine
