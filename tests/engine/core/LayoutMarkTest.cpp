/*
 * Checks which nodes the world hands to its layout pass, in what order and with which flags.
 * Changes to nodes are gathered as marks during a frame and delivered together when the clock
 * steps; the fixture turns each delivery into a list of strings. The number of lists is therefore
 * the number of pass calls, and a frame without marks adds none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TestClock.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// A world whose layout pass records what it is handed, one line a node: "Name self children".
struct LayoutMarks : ::testing::Test {
    World world;
    TestClock clock{world};
    std::vector<std::vector<std::string>> passes;
    std::function<void()> duringPass;

    LayoutMarks() {
        world.SetLayoutPass([this](World&, const std::vector<World::LayoutMark>& marks) {
            auto& seen = passes.emplace_back();
            for (const auto& m : marks)
                seen.push_back(m.node->Name() + (m.self ? " self" : "") + (m.children ? " children" : ""));
            // Runs inside the pass, after its marks are recorded, so a test can change nodes at
            // that moment. Calling an empty std::function would throw, hence the check.
            if (duringPass) duringPass();
        });
    }
};

}  // namespace

TEST_F(LayoutMarks, EachMarkedNodeIsHandedOnceAFrameWithWhatChanged) {
    Node& list = world.CreateNode("List");
    Node& a = world.CreateNode("A", &list);
    Node& b = world.CreateNode("B", &list);
    a.SetSizeDelta({10, 20});
    a.SetSizeDelta({30, 20});
    clock.Step();
    ASSERT_EQ(passes.size(), 1u);
    // Two size changes of A merge into one entry. List comes first because it was marked earlier,
    // when its children were made.
    EXPECT_EQ(passes[0], (std::vector<std::string>{"List children", "A self"}));

    clock.Step(5);
    EXPECT_EQ(passes.size(), 1u) << "a clean frame calls no pass";

    b.SetActive(false);   // its group loses a child
    a.SetAnchoredPosition({4, 4});  // not a layout input
    a.SetLocalScale(3);
    clock.Step();
    ASSERT_EQ(passes.size(), 2u);
    // The hidden B is not handed over itself; only its parent hears that its children changed.
    EXPECT_EQ(passes[1], (std::vector<std::string>{"List children"}));

    b.SetActive(true);
    a.SetAsLastSibling();
    a.SetPivot({0, 0});
    clock.Step();
    ASSERT_EQ(passes.size(), 3u);
    // Entries keep the order of first marking: showing B marks B and then List, the sibling move
    // marks List again without a second entry, and the pivot change marks A last.
    EXPECT_EQ(passes[2], (std::vector<std::string>{"B self", "List children", "A self"}));
}

TEST_F(LayoutMarks, GoneAndHiddenNodesAreNotHandedOverAndThePassMarksNothing) {
    Node& list = world.CreateNode("List");
    Node& a = world.CreateNode("A", &list);
    Node& b = world.CreateNode("B", &list);
    clock.Step();
    passes.clear();

    a.SetSizeDelta({1, 1});
    a.Destroy();
    b.SetSizeDelta({2, 2});
    // Hiding the list also takes B out, although B was marked while still visible.
    list.SetActive(false);
    clock.Step();
    EXPECT_TRUE(passes.empty()) << "a destroyed node and a hidden list need no layout";

    list.SetActive(true);
    // The pass places children itself; its own changes are not news for the next frame.
    duringPass = [&] { b.SetSizeDelta({5, 5}); };
    clock.Step();
    ASSERT_EQ(passes.size(), 1u);
    // B's mark from the hidden frame is not kept, so only the list itself comes back.
    EXPECT_EQ(passes[0], (std::vector<std::string>{"List self"}));
    clock.Step(2);
    EXPECT_EQ(passes.size(), 1u);
}

TEST(WorldLayoutPass, MarksMadeBeforeAPassIsInstalledAreDropped) {
    World world;
    TestClock clock{world};
    Node& list = world.CreateNode("List");
    world.CreateNode("A", &list);
    clock.Step();
    int calls = 0;
    world.SetLayoutPass([&](World&, const std::vector<World::LayoutMark>&) { ++calls; });
    clock.Step();
    EXPECT_EQ(calls, 0);
    // An explicit mark reaches the pass, so the zero above does not come from a callback that is
    // never called.
    world.MarkLayoutDirty(list);
    clock.Step();
    EXPECT_EQ(calls, 1);
}
