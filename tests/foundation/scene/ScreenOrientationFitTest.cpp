/*
 * Checks the behaviour that gives a node other layout values in landscape and returns it to its
 * own in portrait. The fixture supplies the environment it asks for: the left-hand setting, the
 * test for left-hand items, and a signal that stands for a change of layout. Most tests turn the
 * screen, emit that signal and read the node; one uses the polling form, which needs no signal.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "foundation/scene/ScreenOrientationFit.h"
#include "foundation/scene/ScreenOrientationFitUpdate.h"

using namespace Engine;

namespace {

// The environment is static and its functions capture this, so the destructor has to clear it
// before the fixture goes. refresh is declared before world and therefore outlives it, which
// leaves the signal in place while the world takes down its listeners.
struct ScreenOrientationFitTest : ::testing::Test {
    ScreenOrientationFitTest() {
        ScreenOrientationFit::SetEnvironment({
            [this] { return leftHand; },
            [this](const Node& n) { return n.Name() == "LeftHandItem"; },
            [this](Owner owner, std::function<void()> apply) {
                // The caller gets the subscriptions to hold, so it can end them itself; the
                // listener counts in the tests below rely on that.
                std::vector<Subscription> subs;
                subs.push_back(refresh.Connect(owner, apply));
                return subs;
            },
        });
        world.Screen().SetSize(1080, 1920);
    }
    ~ScreenOrientationFitTest() override { ScreenOrientationFit::SetEnvironment({}); }

    // Orientation and size are both set before the signal, because the listeners read the screen
    // while it is being emitted.
    void TurnTo(ScreenOrientation o, int w, int h) {
        world.Screen().SetOrientation(o);
        world.Screen().SetSize(w, h);
        refresh.Emit();
    }

    Signal<> refresh;
    bool leftHand = false;
    World world;
    TestClock clock{world};
};

// Fills anchors, positions, size, angle and scale. Pivot, fixed scale and active state stay unset
// and have their own tests.
ScreenOrientationInfo EveryFlag() {
    ScreenOrientationInfo info;
    info.SetAnchor = true;
    // The last two entries become the upper anchor, which the landscape test reads back as (1, 1).
    info.Anchor[0] = 0;
    info.Anchor[1] = 0;
    info.Anchor[2] = 1;
    info.Anchor[3] = 1;
    info.SetPos = true;
    info.AnchoredPosition = {300, 40};
    info.SetLeftHandPos = true;
    info.LeftHandAnchoredPosition = {-300, 40};
    info.SetSize = true;
    info.Size = {500, 80};
    info.SetAngle = true;
    info.Angle = 90;
    info.Scale = 1.2f;
    return info;
}

}  // namespace

TEST(ScreenOrientationFitScale, FollowsTheScreenRatioWithinItsRange) {
    EXPECT_FLOAT_EQ(*ScreenOrientationFit::LandscapeScale(1.2f, 2400, 1080), 1.2f);  // r ≈ 2.22
    // The screen's ratio replaces the requested 1.2 here: 1024 / 768 ≈ 1.3333.
    EXPECT_NEAR(*ScreenOrientationFit::LandscapeScale(1.2f, 1024, 768), 1.3333f, 1e-4);
    // 1.01 and 1 give an empty result on the same screen, so callers must test it before use.
    EXPECT_FALSE(ScreenOrientationFit::LandscapeScale(1.01f, 1024, 768));
    EXPECT_FALSE(ScreenOrientationFit::LandscapeScale(1.0f, 1024, 768));
    // A height of zero has no ratio to follow; the requested scale comes back unchanged.
    EXPECT_FLOAT_EQ(*ScreenOrientationFit::LandscapeScale(1.5f, 1024, 0), 1.5f);
}

TEST_F(ScreenOrientationFitTest, LandscapeAndBackRestoresTheCreationValues) {
    Node& n = world.CreateNode("Panel");
    n.SetAnchors({0.5f, 0}, {0.5f, 0});
    n.SetAnchoredPosition({10, 20});
    n.SetSizeDelta({200, 100});
    n.SetLocalRotationZ(5);
    n.SetLocalScale(0.8f);
    // Added after the node's values are set, because those found at creation are what portrait
    // restores. The landscape values can be filled in later; they are read on the turn.
    n.Add<ScreenOrientationFit>()->Landscape = EveryFlag();

    TurnTo(ScreenOrientation::LandscapeLeft, 2400, 1080);
    EXPECT_EQ(n.AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(n.AnchoredPosition(), Vec2(300, 40));
    EXPECT_EQ(n.SizeDelta(), Vec2(500, 80));
    EXPECT_FLOAT_EQ(n.LocalRotationZ(), 90);
    EXPECT_FLOAT_EQ(n.LocalScale().x, 1.2f);

    leftHand = true;
    // The hand setting changes without a turn, and the signal alone makes the fit pick the other
    // position.
    refresh.Emit();
    EXPECT_EQ(n.AnchoredPosition(), Vec2(-300, 40));

    // Upside down counts as portrait. leftHand is still true, but portrait uses the creation
    // position (10, 20) regardless.
    TurnTo(ScreenOrientation::PortraitUpsideDown, 1080, 1920);
    EXPECT_EQ(n.AnchorMin(), Vec2(0.5f, 0));
    EXPECT_EQ(n.AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(n.SizeDelta(), Vec2(200, 100));
    EXPECT_FLOAT_EQ(n.LocalRotationZ(), 5);
    EXPECT_FLOAT_EQ(n.LocalScale().x, 0.8f);
}

TEST_F(ScreenOrientationFitTest, UnsetFlagsLeaveValuesAndALeftHandItemKeepsItsPosition) {
    Node& n = world.CreateNode("LeftHandItem");
    n.SetAnchoredPosition({10, 20});
    auto* fit = n.Add<ScreenOrientationFit>();
    fit->Landscape.SetPos = true;
    fit->Landscape.AnchoredPosition = {99, 99};
    TurnTo(ScreenOrientation::LandscapeRight, 1920, 1080);
    EXPECT_EQ(n.AnchoredPosition(), Vec2(99, 99));
    // No size flag is set, so the size the node was created with stays.
    EXPECT_EQ(n.SizeDelta(), Vec2(100, 100));
    n.SetAnchoredPosition({55, 55});  // its left-hand layout moved it
    TurnTo(ScreenOrientation::Portrait, 1080, 1920);
    // A Panel would return to (10, 20) here. The name LeftHandItem matches the environment's test,
    // so the position is left to whoever moved it, even with leftHand false.
    EXPECT_EQ(n.AnchoredPosition(), Vec2(55, 55));
}

TEST_F(ScreenOrientationFitTest, ListensOnlyWhileEnabledAndAppliesWhenEnabled) {
    Node& n = world.CreateNode("Panel");
    auto* fit = n.Add<ScreenOrientationFit>();
    fit->Landscape.SetSize = true;
    fit->Landscape.Size = {700, 70};
    EXPECT_EQ(refresh.ListenerCount(), 1u);
    fit->SetEnabled(false);
    EXPECT_EQ(refresh.ListenerCount(), 0u);
    // The turn happens while the fit is disabled and passes unnoticed.
    TurnTo(ScreenOrientation::LandscapeLeft, 1920, 1080);
    EXPECT_EQ(n.SizeDelta(), Vec2(100, 100));
    // Enabling applies the current orientation at once, with no signal, and so catches up with the
    // missed turn.
    fit->SetEnabled(true);
    EXPECT_EQ(n.SizeDelta(), Vec2(700, 70));
}

TEST_F(ScreenOrientationFitTest, ThePollingFormAppliesOnTheFrameAfterAChange) {
    Node& n = world.CreateNode("Panel");
    n.SetAnchoredPosition({1, 2});
    auto* fit = n.Add<ScreenOrientationFitUpdate>();
    fit->Landscape.SetPos = true;
    fit->Landscape.AnchoredPosition = {300, 0};
    fit->Landscape.Scale = 1.5f;
    clock.Step();
    EXPECT_EQ(n.AnchoredPosition(), Vec2(1, 2));
    // The screen is changed directly and no signal is emitted; the next step has to notice it.
    world.Screen().SetOrientation(ScreenOrientation::LandscapeLeft);
    world.Screen().SetSize(2400, 1080);
    clock.Step();
    EXPECT_EQ(n.AnchoredPosition(), Vec2(300, 0));
    EXPECT_FLOAT_EQ(n.LocalScale().x, 1.5f);
    // The size stays at 2400 × 1080, so it is the orientation and not the shape of the screen that
    // brings the portrait values back.
    world.Screen().SetOrientation(ScreenOrientation::Portrait);
    clock.Step();
    EXPECT_EQ(n.AnchoredPosition(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(n.LocalScale().x, 1);
}

TEST_F(ScreenOrientationFitTest, PivotAndAFixedScaleSwitchAndRestore) {
    Node& n = world.CreateNode("Panel");
    n.SetPivot({0, 1});
    n.SetLocalScale(0.72f);
    auto* fit = n.Add<ScreenOrientationFit>();
    fit->Landscape.SetPivot = true;
    fit->Landscape.Pivot = {0.5f, 0.5f};
    fit->Landscape.SetFixedScale = true;
    fit->Landscape.FixedScale = {1, 1, 1};
    fit->Landscape.Scale = 1.5f;  // the fixed scale wins over the ratio rule
    // The ratio here is about 1.33 and the requested scale 1.5, so a result of exactly 1 can only
    // come from the fixed scale.
    TurnTo(ScreenOrientation::LandscapeLeft, 1024, 768);
    EXPECT_EQ(n.Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(n.LocalScale().x, 1);
    TurnTo(ScreenOrientation::Portrait, 1080, 1920);
    EXPECT_EQ(n.Pivot(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(n.LocalScale().x, 0.72f);
}

TEST_F(ScreenOrientationFitTest, AnElementItHidesComesBackAndOneItShowsGoesAgain) {
    struct Case {
        bool portraitShown, landscapeShown;
    };
    // The first case hides the element in landscape, the second shows it there and hides it in
    // portrait.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        TurnTo(ScreenOrientation::Portrait, 1080, 1920);
        Node& n = world.CreateNode("Label");
        auto* fit = n.Add<ScreenOrientationFit>();
        fit->PortraitActive = c.portraitShown;
        fit->Landscape.SetActive = true;
        fit->Landscape.Active = c.landscapeShown;
        // The settings were made after Add, so they are applied by hand before the first check.
        fit->ApplyOrientation();
        EXPECT_EQ(n.ActiveSelf(), c.portraitShown);
        // The second round shows that hiding and showing in the first left the fit still able to
        // react.
        for (int turn = 0; turn < 2; ++turn) {
            TurnTo(ScreenOrientation::LandscapeRight, 1920, 1080);
            EXPECT_EQ(n.ActiveSelf(), c.landscapeShown) << "turn " << turn;
            TurnTo(ScreenOrientation::Portrait, 1080, 1920);
            EXPECT_EQ(n.ActiveSelf(), c.portraitShown) << "turn " << turn;
        }
        EXPECT_EQ(refresh.ListenerCount(), 1u) << "hidden by its fit, it still listens, once";
        n.Destroy();
        // Completes the destruction now, so that the next case starts with no listener left.
        world.FlushDestroyed();
        EXPECT_EQ(refresh.ListenerCount(), 0u);
    }
    // Hidden by something else, it stops listening as before.
    Node& other = world.CreateNode("Label");
    // Active state is under the fit's control here too, but the node is hidden by a direct call,
    // and that does end the listening.
    other.Add<ScreenOrientationFit>()->Landscape.SetActive = true;
    other.SetActive(false);
    EXPECT_EQ(refresh.ListenerCount(), 0u);
}
