/*
 * Tests three small scene behaviours: one keeps its root through a scene unload, one destroys or
 * hides its object after a set time, and one creates a list of templates under its node. Time is
 * driven by a test clock with a chosen step, so the limits can be checked to the exact step.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "foundation/scene/DestroyByTime.h"
#include "foundation/scene/DontDestroyThis.h"
#include "foundation/scene/LoadTemplatesOnCreation.h"

using namespace Engine;

TEST(DontDestroyThis, ItsRootSurvivesASceneUnload) {
    World world;
    Node& root = world.CreateNode("Client");
    // The behaviour sits on a child, yet the whole root is kept; Table, which has none, goes with
    // the scene.
    world.CreateNode("Inner", &root).Add<DontDestroyThis>();
    Node& table = world.CreateNode("Table");
    NodeHandle t(table);
    world.UnloadScene();
    EXPECT_FALSE(t);
    EXPECT_EQ(world.Roots(), std::vector<Node*>{&root});
}

TEST(DestroyByTime, DestroysItsObjectTheSetTimeAfterStart) {
    World world;
    TestClock clock(world, 0.1);
    Node& n = world.CreateNode("Toast");
    n.Add<DestroyByTime>()->SetTime(0.5f);
    NodeHandle h(n);
    // Five steps of 0.1 s add up to the set time, but it counts from the start and not from Add,
    // so the sixth step ends it.
    clock.Step(5);
    EXPECT_TRUE(h);
    clock.Step();
    EXPECT_FALSE(h);
}

TEST(DestroyByTime, HidesAfterTheTimeOfFixedStepsAndAgainWhenReactivated) {
    World world;
    TestClock clock(world, 0.02);
    Node& n = world.CreateNode("Tip");
    auto* d = n.Add<DestroyByTime>();
    d->hideObject = true;
    d->SetTime(0.1f);
    // Four steps of 0.02 s make 0.08 s and the fifth reaches 0.1 s. The elapsed time then returns
    // to zero, so a reactivated object gets its full time again.
    clock.Step(4);
    EXPECT_TRUE(n.ActiveSelf());
    clock.Step();
    EXPECT_FALSE(n.ActiveSelf());
    EXPECT_FLOAT_EQ(d->elapsed, 0);
    clock.Step(10);  // hidden: no steps count
    n.SetActive(true);
    clock.Step(4);
    EXPECT_TRUE(n.ActiveSelf());
    clock.Step();
    EXPECT_FALSE(n.ActiveSelf());
}

TEST(LoadTemplatesOnCreation, MakesHeldThenLoadedTemplatesInOrderAndSkipsMissingOnes) {
    World world;
    auto held = std::make_shared<Template>("Held", [](Node& n) { n.SetAnchoredPosition({5, 5}); });
    world.Assets().Put<Template>(Template::AssetKind, "Windows/Component_Block",
                                 std::make_shared<Template>("Block", [](Node&) {}));
    Node& host = world.CreateNode("Host");
    // Far from the origin, so that a placement in world space would show up as something other
    // than the template's own (5, 5).
    host.SetWorldPosition({500, 500, 0});
    LogCapture log;
    // Settings are filled in before the behaviour wakes, as a template would.
    Template hostTemplate("Loader", [&](Node& n) {
        auto* loader = n.Add<LoadTemplatesOnCreation>();
        loader->_asParent = true;
        loader->Templates = {held};
        loader->TemplatesInRes = {"Windows/Missing", "Windows/Component_Block"};
    });
    Node* loaderNode = world.Instantiate(hostTemplate, &host);
    ASSERT_NE(loaderNode, nullptr);
    // The missing template leaves no gap: Block, third in order, becomes the second child.
    ASSERT_EQ(loaderNode->ChildCount(), 2u);
    EXPECT_EQ(loaderNode->Child(0)->Name(), "Held");
    EXPECT_EQ(loaderNode->Child(1)->Name(), "Block");
    EXPECT_EQ(loaderNode->Child(0)->AnchoredPosition(), Vec2(5, 5));  // local placement kept
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Not exist template: Windows/Missing"});
}
