/*
 * Checks a frame-rate meter attached to a world node under a test clock, and as a bare object fed
 * time stamps through Measure. The label is checked apart from both, through static calls that
 * need no world.
 */
#include <gtest/gtest.h>

#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "foundation/scene/ShowFPS.h"

using namespace Engine;

TEST(ShowFPS, ASteadySixtyFramesASecondMeasuresAboutSixtyAndKeepsTenValues) {
    World world;
    TestClock clock(world, 1.0 / 60.0);
    auto* fps = world.CreateNode("Client").Add<ShowFPS>();
    clock.Advance(1.2);
    EXPECT_NEAR(fps->Value, 60, 1.5);
    EXPECT_EQ(fps->Values.size(), 10u);
    EXPECT_NEAR(fps->AvgValue(), 59.5f, 1.5);
}

TEST(ShowFPS, AverageCutsEachValueToAWholeNumber) {
    ShowFPS fps;
    fps.Value = 42;
    EXPECT_FLOAT_EQ(fps.AvgValue(), 42);
    // 59.9 counts as 59 and 60.2 as 60, so the mean is 59.5. With the list still empty, as above,
    // the average is Value itself.
    fps.Values = {59.9f, 60.2f};
    EXPECT_FLOAT_EQ(fps.AvgValue(), 59.5f);
}

TEST(ShowFPS, MeasuresOverTheUpdateInterval) {
    ShowFPS fps;
    for (int i = 1; i <= 5; ++i) fps.Measure(i * 0.02);  // 0.10 s is not past 0.1
    EXPECT_EQ(fps.Values.size(), 0u);
    // The sixth call is the first past the interval: 6 frames / 0.12 s = 50.
    fps.Measure(0.12);
    ASSERT_EQ(fps.Values.size(), 1u);
    EXPECT_NEAR(fps.Value, 6 / 0.12, 1e-3);
    EXPECT_EQ(fps.frames, 0);
    // Each call comes more than 0.1 s after the last and so adds a value; the list must stop at
    // ten.
    for (int i = 0; i < 30; ++i) fps.Measure(0.25 + i * 0.2);
    EXPECT_EQ(fps.Values.size(), 10u);
}

TEST(ShowFPS, LabelSizeColourTextAndPlace) {
    auto slow = ShowFPS::MakeLabel(29.5f, 1, 1280, 16);
    EXPECT_EQ(slow.fontSize, 32);
    EXPECT_EQ(slow.color, Color::Red());
    EXPECT_EQ(slow.text, "fps 29.50 int 1");
    EXPECT_FLOAT_EQ(slow.left, 200);
    EXPECT_FLOAT_EQ(slow.top, 1180);
    EXPECT_FLOAT_EQ(slow.width, 200);
    EXPECT_FLOAT_EQ(slow.height, 40);
    auto fast = ShowFPS::MakeLabel(60, 2, 1920, 16);
    EXPECT_EQ(fast.color, Color::Green());
    EXPECT_EQ(fast.text, "fps 60.00 int 2");
    EXPECT_EQ(fast.fontSize, 48);
}
