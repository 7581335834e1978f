/*
 * Checks the scale at which a backdrop covers the camera's view. The first tests call the pure
 * calculation with hand-made views; the last one runs the component in a world, where it applies
 * scale and offset on the first step and, given unusable input, logs one line and keeps the scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Drawable.h"
#include "engine/core/Log.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "foundation/scene/BackgroundScaler.h"

using namespace Engine;

namespace {

// Draws nothing and reports whatever bounds the test sets; until then it has none.
struct Backdrop : Drawable {
    std::optional<Vec2> bounds;
    void Draw(Renderer&) override {}
    std::optional<Vec2> LocalBounds() const override { return bounds; }
};

}  // namespace

TEST(BackgroundScaler, OrthographicCoverScale) {
    BackgroundScaler::View view;
    view.orthographic = true;
    view.orthographicSize = 5;
    view.aspect = 0.5f;  // a view of 5 × 10
    // The larger ratio wins so that no side is left bare: max(5 / 20, 10 / 10) = 1.
    auto s = BackgroundScaler::CoverScale(view, {20, 10}, {1, 1}, {1, 1});
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->x, 1);
    EXPECT_FLOAT_EQ(s->y, 1);
    // The cover scale is max(5 / 2, 10 / 2) = 5; the adjustment is multiplied in per axis, giving
    // 5 × 1.5 = 7.5 and 5 × 0.5 = 2.5.
    auto adjusted = BackgroundScaler::CoverScale(view, {2, 2}, {1, 1}, {1.5f, 0.5f});
    ASSERT_TRUE(adjusted);
    EXPECT_FLOAT_EQ(adjusted->x, 7.5f);
    EXPECT_FLOAT_EQ(adjusted->y, 2.5f);
}

TEST(BackgroundScaler, PerspectiveCoverScaleStretchesTheMeshToTheImageAspect) {
    BackgroundScaler::View view;
    view.orthographic = false;
    view.fieldOfView = 90;
    // The height follows from 2 × 5 × tan(90° / 2) = 10, and aspect 1 makes the width 10 too.
    view.distance = 5;  // view height 10
    view.aspect = 1;
    // A unit mesh showing a 2:1 image: w' = 2, s = max(10 / 2, 10 / 1) = 10.
    auto s = BackgroundScaler::CoverScale(view, {1, 1}, {2, 1}, {1, 1});
    ASSERT_TRUE(s);
    // The stretch to the image's aspect is part of x, 10 × 2 = 20, while y takes the plain 10.
    EXPECT_NEAR(s->x, 20, 1e-3);
    EXPECT_NEAR(s->y, 10, 1e-3);
}

// The orthographic cases have a zero in the bounds, the perspective ones in the image size. Either
// would end up as a divisor, so the result is empty.
TEST(BackgroundScaler, ZeroBoundsOrAspectGiveNoScale) {
    BackgroundScaler::View ortho;
    EXPECT_FALSE(BackgroundScaler::CoverScale(ortho, {0, 10}, {1, 1}, {1, 1}));
    EXPECT_FALSE(BackgroundScaler::CoverScale(ortho, {10, 0}, {1, 1}, {1, 1}));
    BackgroundScaler::View persp;
    persp.orthographic = false;
    persp.distance = 5;
    EXPECT_FALSE(BackgroundScaler::CoverScale(persp, {1, 1}, {0, 1}, {1, 1}));
    EXPECT_FALSE(BackgroundScaler::CoverScale(persp, {1, 1}, {1, 0}, {1, 1}));
}

TEST(BackgroundScaler, CoversTheCanvasAtStartAndLogsWhatItCannotUse) {
    World world;
    TestClock clock(world);
    world.Screen().SetCanvasSize({1080, 1920});
    world.CreateNode("Camera").Add<Camera>();
    Node& node = world.CreateNode("Backdrop");
    auto* sprite = node.Add<Backdrop>();
    sprite->bounds = Vec2{1024, 1024};
    auto* scaler = node.Add<BackgroundScaler>();
    scaler->spriteRenderer = Handle<Drawable>(sprite);
    scaler->adjustPos = {0, 10, 0};
    // Read before the first step, because the scaler adds adjustPos to the position the node has
    // at that time.
    const float y = node.LocalPosition().y;
    clock.Step();
    // Height decides for a square image on this canvas: 1920 / 1024 = 1.875 against 1080 / 1024 ≈
    // 1.05.
    EXPECT_NEAR(node.LocalScale().x, 1920.0f / 1024.0f, 1e-4);
    EXPECT_NEAR(node.LocalScale().y, 1920.0f / 1024.0f, 1e-4);
    EXPECT_NEAR(node.LocalPosition().y, y + 10, 1e-3);

    // A backdrop of zero size would give an infinite scale: logged, the scale kept.
    sprite->bounds = Vec2{0, 1024};
    LogCapture log;
    scaler->UpdateScale();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Backdrop bounds or aspect have a zero on Backdrop; scale left unchanged"});
    EXPECT_NEAR(node.LocalScale().x, 1920.0f / 1024.0f, 1e-4);

    log.Clear();
    scaler->spriteRenderer = nullptr;
    scaler->UpdateScale();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Neither SpriteRenderer nor MeshRenderer found on Backdrop"});

    log.Clear();
    // The renderer is still null at this point, yet the camera message is the one line logged: the
    // camera is checked first.
    scaler->targetCamera = nullptr;
    scaler->UpdateScale();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Target Camera is null on Backdrop"});
}
