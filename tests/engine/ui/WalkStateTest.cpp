/*
 * Compares state that drawing and hit testing gather while walking the tree with the same state
 * looked up from a single node. Groups, masks, switched-off behaviours and ignored parents are
 * arranged so that a mistake in carrying state down, or in dropping it after a subtree, changes a
 * result. Drawn alphas are read from the recorded calls of a frame, hits from the pointer, and
 * tints directly from the images. The tint tests also fix when a change has to show: at once for
 * group changes, by the next frame for a graphic added late.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"

using namespace Engine;

namespace {

struct WalkStateTest : ::testing::Test, UiFixture {
    // The drawn alpha of the image on `node`, found by its rectangle among the frame's calls.
    float DrawnAlpha(const Node& node) const {
        // The first call with equal bounds wins, so each image that a test asks about needs a
        // rectangle of its own. A frame has to be drawn beforehand, since the calls come from the
        // recording.
        const Rect want = Graphic::CanvasBoundsOf(node);
        for (const auto& c : renderer.Calls())
            if (c.Bounds() == want) return c.color.a;
        ADD_FAILURE() << node.Name() << " was not drawn";
        // Lies outside the range of alphas, so the caller's comparison fails as well.
        return -1;
    }

    // Every node under the point whose graphic takes the hit, front first, found by asking each
    // graphic with its own look-up up the tree.
    static void LookedUpHits(Node& node, Vec2 p, std::vector<Node*>& out) {
        if (!node.ActiveInHierarchy()) return;
        // Children go before their parent and the last child first, because later ones are drawn
        // on top. An inactive node has already ended the walk for its whole subtree.
        for (size_t i = node.ChildCount(); i-- > 0;) LookedUpHits(*node.Child(i), p, out);
        for (size_t i = 0; i < node.BehaviourCount(); ++i) {
            const auto* g = dynamic_cast<const Graphic*>(node.BehaviourAt(i));
            if (g && g->IsActiveAndEnabled() && g->IsHitTarget() && g->HitContains(p)) {
                out.push_back(&node);
                // A node is listed once, even if several of its graphics take the hit.
                break;
            }
        }
    }
};

}  // namespace

TEST_F(WalkStateTest, DrawnAlphaIsTheGroupsAboveInEveryArrangement) {
    Node& outer = Box("Outer", 0, 0, 1000, 1000);
    outer.Add<CanvasGroup>()->SetAlpha(0.5f);
    // A group added after the image on its node still fades that image.
    Node& late = Box("Late", 10, 10, 500, 500, &outer);
    late.Add<Image>();
    late.Add<CanvasGroup>()->SetAlpha(0.5f);
    // Two groups on one node: the second ignores its parents, yet the first still counts.
    Node& both = Box("Both", 20, 20, 400, 400, &late);
    both.Add<CanvasGroup>()->SetAlpha(0.5f);
    both.Add<CanvasGroup>()->SetIgnoreParentGroups(true);
    Node& underBoth = Box("UnderBoth", 30, 30, 300, 300, &both);
    underBoth.Add<Image>();
    // A switched-off group counts for nothing, and the state ends with its subtree.
    Node& off = Box("Off", 600, 10, 300, 300, &outer);
    auto* offGroup = off.Add<CanvasGroup>();
    offGroup->SetAlpha(0.25f);
    offGroup->SetEnabled(false);
    Node& underOff = Box("UnderOff", 610, 20, 200, 200, &off);
    underOff.Add<Image>();
    Node& sibling = Box("Sibling", 600, 600, 100, 100, &outer);
    sibling.Add<Image>();
    Node& root = Box("Root", 0, 0, 50, 50);
    root.Add<Image>();

    Frame();
    // Late gets 0.5 x 0.5 = 0.25. Both cuts itself off from the groups above but keeps its own
    // 0.5, so the image below it has 0.5 and not 0.125. Root lies outside every group and stays at
    // 1.
    const struct {
        const Node* node;
        float alpha;
    } cases[] = {{&late, 0.25f}, {&underBoth, 0.5f}, {&underOff, 0.5f}, {&sibling, 0.5f}, {&root, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DrawnAlpha(*c.node), c.alpha) << c.node->Name();
        // The second comparison ties the alpha used in drawing to the look-up from the node, so
        // the two ways cannot drift apart.
        EXPECT_FLOAT_EQ(DrawnAlpha(*c.node), CanvasGroup::AlphaAt(*c.node)) << c.node->Name();
    }

    offGroup->SetEnabled(true);
    Frame();
    // Switched on, the group now counts: 0.5 x 0.25 = 0.125. The sibling is drawn after it and
    // must still have only the outer 0.5.
    EXPECT_FLOAT_EQ(DrawnAlpha(underOff), 0.125f);
    EXPECT_FLOAT_EQ(DrawnAlpha(sibling), 0.5f);
}

TEST_F(WalkStateTest, HitsAgreeWithEachGraphicsLookUpAcrossGroupsAndMasks) {
    Node& back = Box("Back", 0, 0, 1000, 1000);
    back.Add<Image>();
    Node& view = Box("View", 100, 100, 400, 400);
    view.Add<RectMask>();
    view.Add<Image>();
    Node& inner = Box("Inner", 200, 200, 400, 400, &view);  // pokes out at the top right
    inner.Add<RectMask>();
    // In canvas units Item covers 450 to 950 both ways, but View's mask ends at 500, so only a 50
    // x 50 corner can be hit.
    Node& item = Box("Item", 150, 150, 500, 500, &inner);
    item.Add<Image>();
    // Children are placed from their parent's lower-left corner.
    // A group that lets hits through, over one that ignores it and takes them again.
    Node& veil = Box("Veil", 0, 0, 300, 1000, &view);
    veil.Add<CanvasGroup>()->SetBlocksRaycasts(false);
    veil.Add<Image>();
    Node& solid = Box("Solid", 0, 0, 150, 150, &veil);
    solid.Add<CanvasGroup>()->SetIgnoreParentGroups(true);
    solid.Add<Image>();
    Node& seeThrough = Box("SeeThrough", 0, 300, 150, 150, &veil);
    seeThrough.Add<Image>();
    Node& off = Box("Off", 700, 700, 200, 200);
    off.Add<Image>()->SetRaycastTarget(false);
    clock.Step();

    int hits = 0;
    // Starting at 5 keeps the 20 x 20 sample points off the edges of the rectangles, which lie on
    // multiples of 50.
    for (float x = 5; x < 1000; x += 50) {
        for (float y = 5; y < 1000; y += 50) {
            const Vec2 p{x, y};
            std::vector<Node*> want;
            for (size_t i = world.RootCount(); i-- > 0;) LookedUpHits(*world.Root(i), p, want);
            EXPECT_EQ(world.Pointer().HitTestAll(p), want) << x << ", " << y;
            EXPECT_EQ(world.Pointer().HitTest(p), want.empty() ? nullptr : want.front()) << x << ", " << y;
            hits += static_cast<int>(want.size());
        }
    }
    // Back covers all 400 points and gives one hit for each, so a larger total shows that nodes
    // above it were hit too.
    EXPECT_GT(hits, 400) << "the grid meets the targets";
    EXPECT_EQ(world.Pointer().HitTest({120, 120}), &solid);
    // The point lies inside both Veil and SeeThrough, and the group's setting applies to the child
    // as well, so the next target behind them is View.
    EXPECT_EQ(world.Pointer().HitTest({120, 450}), &view) << "the veil lets the hit through to the view";
    // The point is within the rectangles of Inner and Item, which the outer mask cuts off at 500.
    EXPECT_EQ(world.Pointer().HitTest({550, 550}), &back) << "outside the view's mask";
}

TEST_F(WalkStateTest, TintsFollowGroupChangesAtOnceWithoutAFrame) {
    Node& outer = Box("Outer", 0, 0, 1000, 1000);
    auto* og = outer.Add<CanvasGroup>();
    Node& inner = Box("Inner", 0, 0, 1000, 1000, &outer);
    auto* ig = inner.Add<CanvasGroup>();
    Node& button = Box("Button", 100, 100, 200, 100, &inner);
    Image* image = button.Add<Image>();
    auto* b = button.Add<Button>();
    Node& sliderNode = Box("Slider", 100, 300, 400, 50, &inner);
    Image* track = sliderNode.Add<Image>();
    sliderNode.Add<Slider>();
    Node& idle = Box("Idle", 100, 500, 200, 100, &inner);
    Image* idleImage = idle.Add<Image>();
    idle.Add<Button>()->SetEnabled(false);
    clock.Step();
    // A default set serves as the reference for the buttons and the slider, which were given no
    // tints of their own.
    const Selectable::Tints tints;
    ASSERT_EQ(image->Tint(), tints.normal);

    og->SetInteractable(false);
    // From here to the step near the end no frame runs, so each expectation needs the change to
    // reach the images within the call itself.
    EXPECT_EQ(image->Tint(), tints.disabled);
    EXPECT_EQ(track->Tint(), tints.disabled);
    EXPECT_EQ(idleImage->Tint(), tints.normal) << "a switched-off button keeps its normal look";

    // Ignoring its parents cuts the inner group off from the outer one that forbids interaction.
    // Clearing the flag brings the disabled look back.
    ig->SetIgnoreParentGroups(true);
    EXPECT_EQ(image->Tint(), tints.normal);
    ig->SetIgnoreParentGroups(false);
    EXPECT_EQ(image->Tint(), tints.disabled);

    og->SetEnabled(false);
    EXPECT_EQ(image->Tint(), tints.normal);
    og->SetEnabled(true);
    EXPECT_EQ(image->Tint(), tints.disabled);
    // Destroying the group while it still forbids interaction has to release the controls below
    // it, just as switching it off did.
    og->Destroy();
    EXPECT_EQ(image->Tint(), tints.normal);

    Selectable::Tints red;
    red.normal = Color{1, 0, 0, 1};
    b->SetTints(red);
    EXPECT_EQ(image->Tint(), red.normal);

    // And nothing a frame does changes them back.
    clock.Step();
    EXPECT_EQ(image->Tint(), red.normal);
    EXPECT_EQ(track->Tint(), tints.normal);
}

// Here the button exists before its image, so it has nothing to tint when it is added. The step
// gives it the chance to find the image and apply the disabled tint that the outer group calls
// for.
TEST_F(WalkStateTest, AGraphicAddedAfterItsButtonTakesTheTintByTheNextFrame) {
    Node& outer = Box("Outer", 0, 0, 1000, 1000);
    outer.Add<CanvasGroup>()->SetInteractable(false);
    Node& button = Box("Button", 100, 100, 200, 100, &outer);
    button.Add<Button>();
    Image* image = button.Add<Image>();
    clock.Step();
    EXPECT_EQ(image->Tint(), Selectable::Tints{}.disabled);
}
