/*
 * Tests SmoothDamp, which moves a position toward a target and carries its velocity from call to
 * call in a variable the caller keeps.
 */
#include <gtest/gtest.h>

#include "engine/core/SmoothDamp.h"

using namespace Engine;

TEST(SmoothDamp, ClosesMostOfTheDistanceInAboutTheSmoothingTimeWithoutOvershoot) {
    Vec3 pos{0, 0, 0};
    Vec3 velocity{};
    const Vec3 target{100, -50, 0};
    float last = Vec3::Distance(pos, target);
    int frames = 0;
    // The limit of 600 ends the loop if the position never gets close.
    for (; frames < 600 && Vec3::Distance(pos, target) > 0.5f; ++frames) {
        pos = SmoothDamp(pos, target, velocity, 0.1f, 1.0f / 60.0f);
        const float d = Vec3::Distance(pos, target);
        EXPECT_LE(d, last + 1e-4f);  // always closer, never past
        EXPECT_LE(pos.x, 100.0f + 1e-4f);
        last = d;
    }
    // A critically damped spring of 0.1 s is within half a unit of 112 well before 0.6 s.
    EXPECT_LT(frames, 36);
    // At 60 frames a second, 6 frames are 0.1 s and 36 are 0.6 s.
    EXPECT_GT(frames, 6);
}

TEST(SmoothDamp, AZeroStepChangesNothingAndASpeedLimitHolds) {
    Vec3 velocity{};
    EXPECT_EQ(SmoothDamp({1, 2, 3}, {10, 10, 10}, velocity, 0.2f, 0), Vec3(1, 2, 3));
    Vec3 pos{};
    for (int i = 0; i < 10; ++i) {
        const Vec3 before = pos;
        pos = SmoothDamp(pos, {1000, 0, 0}, velocity, 0.1f, 0.1f, 50);
        // A limit of 50 units a second allows 5 units in a 0.1 s step.
        EXPECT_LE(pos.x - before.x, 5.0f + 1e-3f);
    }
}
