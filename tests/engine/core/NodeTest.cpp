/*
 * Exercises the node tree on a portrait canvas: rectangles derived from anchors, composed
 * transforms, reparenting, lookup, destruction, templates and scene unloading. Expected positions
 * are worked out by hand with y pointing up. Most checks read results straight after a change
 * without stepping a frame, so placement and tree edits have to be visible at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Rotations and divisions leave small float errors, so positions are compared with a tolerance on
// each axis.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct NodeTest : ::testing::Test {
    // Members are built before the constructor's body runs, so the world exists here although it
    // is declared below.
    NodeTest() { world.Screen().SetCanvasSize({1080, 1920}); }
    World world;
};

}  // namespace

TEST_F(NodeTest, AnchoredPositionIsRelativeToTheAnchorsInTheParentRectangle) {
    Node& panel = world.CreateNode("Panel");
    panel.SetAnchors({0, 0}, {1, 1});  // stretched over the canvas
    panel.SetSizeDelta({0, 0});
    // With the anchors spanning the whole parent and no size delta, the size is the canvas itself,
    // and the default pivot puts the position at its centre.
    EXPECT_EQ(panel.RectSize(), Vec2(1080, 1920));
    ExpectNear(panel.WorldPosition(), {540, 960, 0});

    Node& top = world.CreateNode("Top", &panel);
    top.SetAnchors({0.5f, 1}, {0.5f, 1});  // top centre
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({200, 100});
    top.SetAnchoredPosition({0, -20});
    // Local positions count from the parent's pivot, here its centre. The top edge is 960 above
    // it, less 20 gives 940, and 960 + 940 = 1900 in the world.
    ExpectNear(top.LocalPosition(), {0, 940, 0});
    ExpectNear(top.WorldPosition(), {540, 1900, 0});

    // The canvas turning re-lays out the tree: the element stays at the top centre.
    world.Screen().SetCanvasSize({1920, 1080});
    // The canvas is now 1080 high, so 1080 - 20 = 1060, and its middle lies at x = 960.
    ExpectNear(top.WorldPosition(), {960, 1060, 0});
}

TEST_F(NodeTest, StretchedRectangleGrowsWithItsParent) {
    Node& parent = world.CreateNode("P");
    parent.SetSizeDelta({400, 300});
    Node& child = world.CreateNode("C", &parent);
    child.SetAnchors({0, 0}, {1, 0.5f});
    child.SetSizeDelta({-20, 0});
    // Size is the parent's size times the anchor span plus the delta: 400 * 1 - 20 = 380 wide and
    // 300 * 0.5 + 0 = 150 high.
    EXPECT_EQ(child.RectSize(), Vec2(380, 150));
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(child.RectSize(), Vec2(580, 150));
    // Takes the finished size, whereas SetSizeDelta takes the difference from the anchor span.
    child.SetRectSize({100, 50});
    EXPECT_EQ(child.RectSize(), Vec2(100, 50));
}

TEST_F(NodeTest, WorldPlacementComposesRotationAndScale) {
    Node& parent = world.CreateNode("P");
    parent.SetWorldPosition({100, 100, 0});
    parent.SetLocalRotationZ(90);
    parent.SetLocalScale(2);
    Node& child = world.CreateNode("C", &parent);
    child.SetLocalPosition({10, 0, 0});
    // Scale applies first, then rotation, then the parent's position: (10, 0) becomes (20, 0), a
    // quarter turn makes it (0, 20), and adding (100, 100) gives (100, 120).
    ExpectNear(child.WorldPosition(), {100, 120, 0});
    EXPECT_FLOAT_EQ(child.WorldRotationZ(), 90);
    ExpectNear(child.LossyScale(), {2, 2, 2});
    auto local = child.WorldToLocal({100, 120, 0});
    // The conversion returns an optional, so it is checked before the value is read.
    ASSERT_TRUE(local);
    ExpectNear(*local, {0, 0, 0});
}

TEST_F(NodeTest, ReparentKeepsWorldOrLocalPlacement) {
    Node& a = world.CreateNode("A");
    a.SetWorldPosition({100, 200, 0});
    Node& b = world.CreateNode("B");
    b.SetWorldPosition({500, 500, 0});
    b.SetLocalScale(2);
    b.SetLocalRotationZ(30);
    Node& card = world.CreateNode("Card", &a);
    card.SetLocalPosition({10, 20, 0});

    // The flag asks to keep the world placement, (100 + 10, 200 + 20). Under a parent turned by 30
    // degrees and scaled by 2, the card's own values must become -30 degrees and 0.5.
    card.SetParent(&b, true);
    ExpectNear(card.WorldPosition(), {110, 220, 0});
    EXPECT_NEAR(card.WorldRotationZ(), 0, 1e-4);
    ExpectNear(card.LossyScale(), {1, 1, 1});

    card.SetParent(&a, false);
    EXPECT_EQ(card.Parent(), &a);
    // The local values it had under B are kept as they are.
    ExpectNear(card.LossyScale(), {0.5f, 0.5f, 0.5f});

    // A node cannot go under its own descendant.
    {
        LogCapture log;
        // The card is a child of A at this point, so the move would close a loop. It is refused
        // with one log line and A stays a root.
        a.SetParent(&card);
        EXPECT_EQ(a.Parent(), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(NodeTest, SiblingOrderAndFindByPath) {
    Node& root = world.CreateNode("Root");
    Node& content = world.CreateNode("Content", &root);
    Node& x = world.CreateNode("X", &content);
    Node& y = world.CreateNode("Y", &content);
    Node& z = world.CreateNode("Z", &content);
    // The order runs X Y Z, then Z X Y, back to X Y Z, and after the clamped move Y Z X.
    z.SetAsFirstSibling();
    EXPECT_EQ(content.Children(), (std::vector<Node*>{&z, &x, &y}));
    z.SetAsLastSibling();
    EXPECT_EQ(z.SiblingIndex(), 2);
    x.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(content.Children(), (std::vector<Node*>{&y, &z, &x}));

    y.SetActive(false);  // inactive nodes are still found
    EXPECT_EQ(root.Find("Content/Y"), &y);
    EXPECT_EQ(world.Find("Root/Content/Z"), &z);
    EXPECT_EQ(root.Find("Content/Missing"), nullptr);
    // X exists but has no children, so a path that matches only in part yields null.
    EXPECT_EQ(root.Find("Content/X/Deeper"), nullptr);
    EXPECT_EQ(x.Path(), "Root/Content/X");
}

TEST_F(NodeTest, DestroyDetachesAtOnceAndFreesAtTheEndOfTheFrame) {
    Node& root = world.CreateNode("Root");
    Node& child = world.CreateNode("Child", &root);
    Node& grandchild = world.CreateNode("Grandchild", &child);
    NodeHandle hChild(child), hGrand(grandchild);

    child.Destroy();
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_FALSE(hChild);
    // The handle to the grandchild goes false as well: destruction covers the whole subtree at the
    // call. After the step below only handles and the root count are read, since the references
    // may then point at freed nodes.
    EXPECT_FALSE(hGrand);
    EXPECT_EQ(root.Find("Child"), nullptr);

    TestClock(world).Step();
    EXPECT_FALSE(hChild);
    EXPECT_EQ(world.RootCount(), 1u);
}

TEST_F(NodeTest, GetFindsBehavioursOnTheNodeItsParentsAndItsChildren) {
    struct A : Behaviour {};
    struct B : Behaviour {};
    Node& root = world.CreateNode("Root");
    Node& mid = world.CreateNode("Mid", &root);
    Node& leaf = world.CreateNode("Leaf", &mid);
    A* a = root.Add<A>();
    B* b = leaf.Add<B>();
    EXPECT_EQ(leaf.GetInParent<A>(), a);
    EXPECT_EQ(root.GetInChildren<B>(), b);
    // Get looks at the node itself only; A sits on its parent.
    EXPECT_EQ(mid.Get<A>(), nullptr);
    leaf.SetActive(false);
    // The search skips inactive nodes unless its argument is true.
    EXPECT_EQ(root.GetInChildren<B>(), nullptr);
    EXPECT_EQ(root.GetInChildren<B>(true), b);
    b->Destroy();
    EXPECT_EQ(leaf.Get<B>(), nullptr);
}

TEST_F(NodeTest, InstantiateBuildsTheWholeTemplateBeforeAnyAwake) {
    std::vector<std::string> seen;
    struct Probe : Behaviour {
        std::vector<std::string>* seen = nullptr;
        void Awake() override {
            // The sibling made after this behaviour must already exist.
            seen->push_back(GetNode().Parent() && GetNode().Parent()->Find("Second") ? "awake, tree complete"
                                                                                    : "awake, tree partial");
        }
    };
    Template tmpl("Card", [&](Node& root) {
        root.SetSizeDelta({120, 180});
        Node& first = root.GetWorld().CreateNode("First", &root);
        // The pointer is set after Add returns, so the probe relies on Awake being held back until
        // the whole tree is built; run inside Add, it would dereference null.
        first.Add<Probe>()->seen = &seen;
        root.GetWorld().CreateNode("Second", &root);
    });
    Node& parent = world.CreateNode("Parent");
    parent.SetWorldPosition({300, 300, 0});
    Node* card = world.Instantiate(tmpl, &parent);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "Card");
    EXPECT_EQ(card->Parent(), &parent);
    EXPECT_EQ(card->RectSize(), Vec2(120, 180));
    // One entry, because one instance has been made so far; the second one below adds its own line
    // later.
    EXPECT_EQ(seen, std::vector<std::string>{"awake, tree complete"});

    Node* placed = world.Instantiate(tmpl, Vec3{10, 20, 0}, 45);
    ASSERT_NE(placed, nullptr);
    ExpectNear(placed->WorldPosition(), {10, 20, 0});
    EXPECT_FLOAT_EQ(placed->WorldRotationZ(), 45);
}

TEST_F(NodeTest, TemplateThatThrowsYieldsNothingAndIsLogged) {
    // Throws with a child already attached, so a half-built tree exists that must not stay in the
    // world.
    Template bad("Bad", [](Node& root) {
        root.GetWorld().CreateNode("Half", &root);
        throw std::runtime_error("broken layout");
    });
    LogCapture log;
    EXPECT_EQ(world.Instantiate(bad), nullptr);
    EXPECT_TRUE(log.Contains("broken layout"));
    EXPECT_EQ(world.Find("Bad"), nullptr);
}

TEST_F(NodeTest, UnloadSceneKeepsOnlyWhatWasMarkedToSurvive) {
    Node& client = world.CreateNode("Client");
    Node& child = world.CreateNode("Inner", &client);
    world.CreateNode("Table");
    // Survival is decided per root: naming the inner node keeps Client and everything below it,
    // while Table goes.
    world.DontDestroyOnLoad(child);  // marks its root
    world.UnloadScene();
    EXPECT_EQ(world.Roots(), std::vector<Node*>{&client});
}
