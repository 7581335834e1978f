/*
 * Checks the GameUtil helpers that answer from the live screen, pointer, window framework and
 * camera. The calls are handed no world, so they have to find the one the fixture currently holds;
 * a test sets that world up first and asks afterwards. Canvas units, not pixels, are used for the
 * pointer, interface and world positions, and interface positions count from the centre of the
 * screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/GameUtil.h"
#include "engine/core/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/PointerInput.h"
#include "engine/core/ScreenInfo.h"
#include "engine/core/World.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"

namespace {

using Engine::ScreenOrientation;
using Engine::Vec2;

struct GameUtilScreenTest : ::testing::Test {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();

    void SetScreen(int width, int height, Vec2 canvas) {
        world->Screen().SetSize(width, height);
        world->Screen().SetCanvasSize(canvas);
    }
    // Moving only queues the position; delivering it here lets the caller read it at once, without
    // running a frame.
    void PointerAt(Vec2 canvasPoint) {
        world->Pointer().MoveTo(canvasPoint);
        world->Pointer().DeliverPending();
    }
};

// The positions are float results of scaling and projection, so a thousandth of a unit of rounding
// is let through.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(GameUtilScreenTest, PortraitIsEitherUprightOrientation) {
    const struct {
        ScreenOrientation orientation;
        bool portrait;
    } cases[] = {{ScreenOrientation::Portrait, true},
                 {ScreenOrientation::PortraitUpsideDown, true},
                 {ScreenOrientation::LandscapeLeft, false},
                 {ScreenOrientation::LandscapeRight, false}};
    for (const auto& c : cases) {
        world->Screen().SetOrientation(c.orientation);
        EXPECT_EQ(GameUtil::IsPortrait(), c.portrait) << static_cast<int>(c.orientation);
    }
}

TEST_F(GameUtilScreenTest, TheInterfaceRootIsTheBottomLayerOfTheNewestWindowFramework) {
    // Without a window framework there is no root, and the answer is null.
    EXPECT_EQ(GameUtil::UIRoot(), nullptr);
    auto windows = std::make_unique<Engine::WindowManager>(*world, Engine::WindowRegistry());
    Engine::Node* root = GameUtil::UIRoot();
    EXPECT_EQ(root, &windows->Layer(Engine::WindowLayer::Bottom));
    EXPECT_EQ(GameUtil::UIRoot(), root);

    // The manager was built on a reference to the world, so it goes first. The old world is also
    // gone before the next one is made, so that two never live side by side.
    windows.reset();
    world.reset();
    world = std::make_unique<Engine::World>();
    auto next = std::make_unique<Engine::WindowManager>(*world, Engine::WindowRegistry());
    // A root remembered from the first manager would dangle here; the answer has to come from the
    // manager alive now.
    EXPECT_EQ(GameUtil::UIRoot(), &next->Layer(Engine::WindowLayer::Bottom));
}

TEST_F(GameUtilScreenTest, PointerPositionsAboutTheScreenCentreInInterfaceUnits) {
    // 101 x 51 pixels showing a 1010 x 510 canvas: the centre pixel column is 50 (integer half).
    SetScreen(101, 51, {1010, 510});
    auto windows = std::make_unique<Engine::WindowManager>(*world, Engine::WindowRegistry());
    // One pixel is 1010 / 101 = 10 canvas units, and the centre pixel (50, 25) lies at (500, 250).
    // So (505, 255) gives (5, 5), and the far corner gives 1010 - 500 = 510 and 510 - 250 = 260,
    // ten more than the near corner on each axis.
    const struct {
        Vec2 canvas;
        Vec2 ui;
    } cases[] = {
        {{500, 250}, {0, 0}},
        {{505, 255}, {5, 5}},
        {{0, 0}, {-500, -250}},
        {{1010, 510}, {510, 260}},
    };
    for (const auto& c : cases) {
        PointerAt(c.canvas);
        ExpectNear(GameUtil::PointerToUIPosition(), c.ui);
    }
}

TEST_F(GameUtilScreenTest, WorldPointsThroughTheCameraAboutTheInterfaceCentre) {
    // The canvas centre is (540, 960). World units match canvas units under the default camera, so
    // (1080, 480) becomes 1080 - 540 = 540 and 480 - 960 = -480.
    SetScreen(540, 960, {1080, 1920});
    auto windows = std::make_unique<Engine::WindowManager>(*world, Engine::WindowRegistry());
    auto& camera = *world->CreateNode("Camera").Add<Engine::Camera>();
    ExpectNear(GameUtil::WorldToUIPosition(camera, {540, 960, 0}), {0, 0});
    ExpectNear(GameUtil::WorldToUIPosition(camera, {0, 0, 0}), {-540, -960});
    ExpectNear(GameUtil::WorldToUIPosition(camera, {1080, 480, 0}), {540, -480});
}

TEST_F(GameUtilScreenTest, OnScreenIncludesTheEdges) {
    SetScreen(540, 960, {1080, 1920});
    Engine::Node& element = world->CreateNode("Element");
    // Both ends of the range count as on screen: 0 and 1080 are in, -1 and 1081 are out, and the
    // same goes for 0 and 1920 in height.
    const struct {
        float x, y;
        bool on;
    } cases[] = {{540, 960, true}, {0, 0, true},       {1080, 1920, true}, {-1, 960, false},
                 {1081, 960, false}, {540, -1, false}, {540, 1921, false}};
    // Through the canvas before there is a camera, and through the main camera after.
    for (bool withCamera : {false, true}) {
        // The camera is added in the second pass only and then stays, so the pass without one has
        // to come first. Both passes must agree on the whole table.
        if (withCamera) world->CreateNode("Camera").Add<Engine::Camera>();
        for (const auto& c : cases) {
            element.SetWorldPosition({c.x, c.y, 0});
            EXPECT_EQ(GameUtil::IsOnScreen(element), c.on) << c.x << "," << c.y << " camera " << withCamera;
        }
    }
}

}  // namespace
