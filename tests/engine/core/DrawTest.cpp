/*
 * Draws a small tree into a renderer that only stores strings, then compares the whole call order;
 * a leading slash marks the call made after a node's children.
 */
#include <gtest/gtest.h>

#include "engine/core/Drawable.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

struct Trace : Renderer {
    std::vector<std::string> calls;
};

struct Mark : Drawable {
    // The cast holds only because the test hands World::Draw a Trace.
    void Draw(Renderer& r) override { static_cast<Trace&>(r).calls.push_back(GetNode().Name()); }
    void AfterChildren(Renderer& r) override { static_cast<Trace&>(r).calls.push_back("/" + GetNode().Name()); }
};

}  // namespace

TEST(Draw, NodesDrawBeforeTheirChildrenInOrderAndInactiveOnesNotAtAll) {
    World world;
    Node& back = world.CreateNode("back");
    back.Add<Mark>();
    Node& a = world.CreateNode("a", &back);
    a.Add<Mark>();
    Node& b = world.CreateNode("b", &back);
    b.Add<Mark>();
    Node& hidden = world.CreateNode("hidden", &b);
    hidden.Add<Mark>();
    hidden.SetActive(false);
    Node& front = world.CreateNode("front");
    // Only the drawable is disabled here, not its node, so the child below still draws while
    // "front" itself leaves no line.
    front.Add<Mark>()->SetEnabled(false);
    world.CreateNode("child", &front).Add<Mark>();

    Trace trace;
    world.Draw(trace);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"back", "a", "/a", "b", "/b", "/back", "child", "/child"}));
}
