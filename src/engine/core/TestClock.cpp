/*
 * Drives World::Tick in a loop, passing chosen frame times in place of real time.
 */
#include "engine/core/TestClock.h"

#include "engine/core/World.h"

namespace Engine {

void TestClock::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Tick(frame_);
}

void TestClock::StepBy(double seconds) { world_.Tick(seconds); }

int TestClock::Advance(double seconds) {
    int frames = 0;
    double left = seconds;
    while (left > 1e-12) {
        // Advancing 0.04 s with frames of 0.016 runs 0.016, 0.016 and then 0.008.
        const double step = left < frame_ + 1e-12 ? left : frame_;
        world_.Tick(step);
        left -= step;
        ++frames;
    }
    return frames;
}

}  // namespace Engine
