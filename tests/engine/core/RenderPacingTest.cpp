/*
 * Checks which frames AppSettings lets the renderer draw, given a frame interval, an optional hold
 * time and a per-frame changed flag. Drawn feeds a run of 1/60 s frames to TakeRenderFrame and
 * returns one '1' or '0' per frame, so a whole run compares as a string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppSettings.h"

using namespace Engine;

namespace {

// Which of `frames` frames of 1/60 s draw, each frame's change given by `changed` (cycled).
std::string Drawn(AppSettings& app, int frames, const std::string& changed) {
    // The pattern must not be empty, since its size is the divisor that cycles it: "0" means no
    // frame changed.
    std::string out;
    for (int i = 0; i < frames; ++i)
        out += app.TakeRenderFrame(1.0 / 60.0, changed[static_cast<size_t>(i) % changed.size()] == '1') ? '1' : '0';
    return out;
}

}  // namespace

TEST(RenderPacing, ChangesDrawAtTheIntervalAndAHoldDrawsWithoutThem) {
    struct Case {
        int interval;
        float hold;
        int frames;
        std::string changed;
        std::string drawn;
    };
    // A hold draws without changes but still keeps the interval: 0.1 s is 6 frames, and at
    // interval 2 the second, fourth and sixth draw.
    const Case cases[] = {
        {1, 0, 6, "0", "000000"},
        {1, 0, 6, "1", "111111"},
        {1, 0, 6, "010010", "010010"},
        {3, 0, 6, "1", "001001"},
        // A change between paced frames waits for the next one.
        {3, 0, 6, "010000", "000000"},
        {1, 0.05f, 6, "0", "111000"},
        {2, 0.1f, 10, "0", "0101010000"},
    };
    for (const Case& c : cases) {
        AppSettings app;
        app.SetRenderFrameInterval(c.interval, c.hold);
        EXPECT_EQ(Drawn(app, c.frames, c.changed), c.drawn) << "interval " << c.interval << " hold " << c.hold;
    }
}

TEST(RenderPacing, EachCallStartsTheHoldOverAndOneWithoutAHoldEndsIt) {
    AppSettings app;
    app.SetRenderFrameInterval(1, 5);
    EXPECT_EQ(app.RenderFrameInterval(), 1);
    EXPECT_EQ(app.RenderHoldSeconds(), 5.0f);
    // A 5 s hold is 300 frames, so this stops one short of its end.
    for (int i = 0; i < 299; ++i) EXPECT_TRUE(app.TakeRenderFrame(1.0 / 60.0, false)) << i;
    app.SetRenderFrameInterval(1, 5);
    EXPECT_EQ(app.RenderHoldElapsed(), 0.0f);
    EXPECT_EQ(Drawn(app, 299, "0"), std::string(299, '1'));
    EXPECT_EQ(Drawn(app, 10, "0"), "1000000000");
    app.SetRenderFrameInterval(1, 5);
    // An interval of 0 reads back as 1.
    app.SetRenderFrameInterval(0);
    EXPECT_EQ(app.RenderFrameInterval(), 1);
    EXPECT_FALSE(app.RenderHolding());
    EXPECT_EQ(Drawn(app, 3, "0"), "000");
}
