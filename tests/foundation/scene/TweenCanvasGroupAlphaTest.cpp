/*
 * Checks a tweener that fades an opacity group, with a fake group component in place of a real
 * one. The fixture installs two accessors, one that finds a group on a node and one that adds it,
 * and the tweener reads and writes opacity through the closures they return. Time moves only when
 * a test steps the clock.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "foundation/scene/TweenCanvasGroupAlpha.h"

using namespace Engine;

namespace {

// Stands in for the toolkit's opacity group.
struct FakeGroup : Behaviour {
    float alpha = 1;
};

// The closures hold a handle instead of the raw pointer and test it on each call, so once the
// group is gone a read gives 1 and a write does nothing.
TweenCanvasGroupAlpha::Group Access(FakeGroup* g) {
    Handle<FakeGroup> h(g);
    return {[h] { return h ? h->alpha : 1.0f; }, [h](float a) {
                if (h) h->alpha = a;
            }};
}

struct TweenCanvasGroupAlphaTest : ::testing::Test {
    TweenCanvasGroupAlphaTest() {
        TweenCanvasGroupAlpha::SetGroupAccess({
            [](Node& n) -> std::optional<TweenCanvasGroupAlpha::Group> {
                if (auto* g = n.Get<FakeGroup>()) return Access(g);
                return std::nullopt;
            },
            [](Node& n) { return Access(n.Add<FakeGroup>()); },
        });
    }
    // The accessors are static state that outlives the test, so they are cleared here.
    ~TweenCanvasGroupAlphaTest() override { TweenCanvasGroupAlpha::SetGroupAccess({}); }
    World world;
    // Declared after world because it is built from it. Each step is 0.25 s.
    TestClock clock{world, 0.25};
};

}  // namespace

TEST_F(TweenCanvasGroupAlphaTest, FadesFromTheCurrentOpacityAndDisablesWhenFinished) {
    Node& panel = world.CreateNode("Panel");
    auto* group = panel.Add<FakeGroup>();
    group->alpha = 0.2f;
    int finished = 0;
    auto* t = TweenCanvasGroupAlpha::Begin(panel, 1, 1);
    t->onFinished.push_back([&] { ++finished; });
    EXPECT_FLOAT_EQ(t->from, 0.2f);
    // Two steps are 0.5 s of a 1 s fade, so the opacity is halfway: 0.2 + (1 - 0.2) * 0.5 = 0.6.
    clock.Step(2);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-5);
    clock.Step(2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(finished, 1);
    // Begin again reuses the same tweener.
    EXPECT_EQ(TweenCanvasGroupAlpha::Begin(panel, 1, 0), t);
    EXPECT_TRUE(t->Enabled());
}

TEST_F(TweenCanvasGroupAlphaTest, ZeroDurationJumpsAtOnceAndLeavesTheTweenerDisabled) {
    Node& panel = world.CreateNode("Panel");
    auto* group = panel.Add<FakeGroup>();
    auto* t = TweenCanvasGroupAlpha::Begin(panel, 0, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FALSE(t->Enabled());
}

TEST_F(TweenCanvasGroupAlphaTest, TheGroupIsFoundOnTheElementThenInItsChildrenElseAdded) {
    Node& panel = world.CreateNode("Panel");
    Node& child = world.CreateNode("Child", &panel);
    auto* inner = child.Add<FakeGroup>();
    auto* t = panel.Add<TweenCanvasGroupAlpha>();
    // The panel has no group of its own, so the child's is used and none is added to the panel.
    t->SetValue(0.5f);
    EXPECT_FLOAT_EQ(inner->alpha, 0.5f);
    EXPECT_EQ(panel.Get<FakeGroup>(), nullptr);

    Node& bare = world.CreateNode("Bare");
    auto* t2 = bare.Add<TweenCanvasGroupAlpha>();
    t2->SetAlpha(0.3f);
    ASSERT_NE(bare.Get<FakeGroup>(), nullptr);
    EXPECT_FLOAT_EQ(bare.Get<FakeGroup>()->alpha, 0.3f);
    t2->SetEndToCurrentValue();
    EXPECT_FLOAT_EQ(t2->to, 0.3f);
}

TEST_F(TweenCanvasGroupAlphaTest, TheStepClampsItsFactor) {
    Node& panel = world.CreateNode("Panel");
    auto* group = panel.Add<FakeGroup>();
    auto* t = panel.Add<TweenCanvasGroupAlpha>();
    t->SetEnabled(false);
    t->from = 0;
    t->to = 0.8f;
    // A factor of 1.5 counts as 1 and gives 0.8, -1 counts as 0 and gives 0, and 0.5 gives 0.4.
    t->OnUpdate(1.5f, false);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    t->OnUpdate(-1, false);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    t->OnUpdate(0.5f, false);
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
}
