/*
 * Checks that a scene fade reaches the toolkit's CanvasGroup through the access GameStartup
 * connects, and which clock drives it. The group sits on a child of the faded panel, and frames
 * last 0.25 s, so four frames make up a one-second fade.
 */
#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "engine/core/Node.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/scene/TweenCanvasGroupAlpha.h"

using namespace Engine;

namespace {

struct GroupFadeTest : ::testing::Test {
    World world;
    // Member order matters: the clock and both nodes are built from world, which must be declared
    // before them.
    TestClock clock{world, 0.25};
    Node& panel = world.CreateNode("Panel");
    CanvasGroup* group = world.CreateNode("Content", &panel).Add<CanvasGroup>();

    GroupFadeTest() { GameStartup::ConnectGroupFade(); }
    // The access is shared by all tweeners, so it is cleared for later tests.
    ~GroupFadeTest() override { TweenCanvasGroupAlpha::SetGroupAccess({}); }
};

}  // namespace

TEST_F(GroupFadeTest, TheScenesFadeMovesTheToolkitsGroupAndWaitsWhileDisabled) {
    TweenCanvasGroupAlpha* fade = TweenCanvasGroupAlpha::Begin(panel, 1, 0);
    // Two frames are 0.5 s of a 1 s fade from 1 to 0, hence 0.5.
    clock.Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "the group found below the element";
    fade->SetEnabled(false);
    clock.Step(4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "a disabled tweener's fade waits";
    fade->SetEnabled(true);
    clock.Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(fade->Enabled());
    EXPECT_EQ(panel.Get<CanvasGroup>(), nullptr) << "no second group was added";
}

TEST_F(GroupFadeTest, ADelayedFadeRunsOnRealTimeUnlessAskedForGameTime) {
    world.Clock().SetTimeScale(0);
    TweenCanvasGroupAlpha* fade = TweenCanvasGroupAlpha::Begin(panel, 0, 0);
    fade->delay = 0.5f;
    // Begin on the same panel reuses the tweener, so the delay set above applies: two frames of
    // delay, then two of fading from 0 to 0.5.
    TweenCanvasGroupAlpha::Begin(panel, 1, 1);
    clock.Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "still in its delay";
    clock.Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "real time runs while the game's clock stands";

    fade->ignoreTimeScale = false;
    TweenCanvasGroupAlpha::Begin(panel, 1, 0);
    clock.Step(8);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "game time stands still";
    world.Clock().SetTimeScale(1);
    // The 0.5 s delay still applies, so one second of game time leaves half the fade: from 0.5
    // halfway to 0 is 0.25.
    clock.Step(4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}
