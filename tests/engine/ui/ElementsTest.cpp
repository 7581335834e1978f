/*
 * Drives buttons, groups, masks, sliders, scroll views and texts through the fixture's world and
 * checks what a player would notice. Input tests queue pointer events, then step the clock,
 * because the events take effect only during a step. Drawing tests call Frame() and read the calls
 * the renderer recorded, in drawing order. Places are in units with y growing upwards, and a box
 * given a parent is placed from that parent's bottom-left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressReceiver.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// Sits on the same node as a Button, which passes its presses on to it. Ups and downs are counted
// apart so that a press without its release would show.
struct PressCounter : Behaviour, PressReceiver {
    int downs = 0, ups = 0;
    void OnButtonDown(const PointerEvent&) override { ++downs; }
    void OnButtonUp(const PointerEvent&) override { ++ups; }
};

struct ElementsTest : ::testing::Test, UiFixture {
    // The image gives the button something to hit and to tint. The click handler keeps a reference
    // to the caller's counter, so the counter must live for as long as the button can still be
    // clicked.
    Button& MakeButton(Node& node, int& clicks) {
        node.Add<Image>();
        auto* b = node.Add<Button>();
        b->SetOnClick([&clicks] { ++clicks; });
        return *b;
    }
};

}  // namespace

TEST_F(ElementsTest, ButtonClicksOnlyWhenInteractableAndHandsPressesOn) {
    int clicks = 0;
    Node& n = Box("Button", 100, 100, 200, 100);
    Button& b = MakeButton(n, clicks);
    auto* presses = n.Add<PressCounter>();

    // Tap queues a press and a release together, and the single step after it handles both.
    world.Pointer().Tap(n);
    clock.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses->downs, 1);
    EXPECT_EQ(presses->ups, 1);

    // The click count stays at 1 while the receiver's count goes on to 2, so blocking clicks must
    // not also block the handing on of presses.
    b.SetInteractable(false);
    world.Pointer().Tap(n);
    clock.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses->downs, 2) << "a press on a button that is not interactable still reaches its receivers";
    EXPECT_EQ(n.Get<Image>()->Tint(), b.GetTints().disabled);

    // A drag off the button is no click.
    b.SetInteractable(true);
    // The button covers 100 to 300 by 100 to 200, so the release at (900, 900) falls outside it.
    // The button is made interactable again first, otherwise the missing click would prove
    // nothing.
    world.Pointer().Drag(n, {900, 900});
    clock.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ElementsTest, GroupsMultiplyAlphaBlockHitsAndInteraction) {
    int clicks = 0;
    Node& outer = Box("Outer", 0, 0, 1080, 1920);
    auto* og = outer.Add<CanvasGroup>();
    og->SetAlpha(0.5f);
    Node& inner = Box("Inner", 0, 0, 1080, 1920, &outer);
    auto* ig = inner.Add<CanvasGroup>();
    ig->SetAlpha(0.5f);
    Node& button = Box("Button", 100, 100, 200, 100, &inner);
    MakeButton(button, clicks);
    Frame();
    // The groups draw nothing themselves, so the one call is the button's image, with alpha 0.5 *
    // 0.5 = 0.25.
    ASSERT_EQ(renderer.Calls().size(), 1u);
    EXPECT_FLOAT_EQ(renderer.Calls()[0].color.a, 0.25f);

    // Cutting the inner group off from its parents leaves only its own 0.5. It is joined up again
    // afterwards because the steps below rely on the outer group reaching the button.
    ig->SetIgnoreParentGroups(true);
    Frame();
    EXPECT_FLOAT_EQ(renderer.Calls()[0].color.a, 0.5f);
    ig->SetIgnoreParentGroups(false);

    // A button behind the group takes the tap once the group lets hits through.
    int behindClicks = 0;
    Node& behind = Box("Behind", 100, 100, 200, 100);
    // As the newest sibling this button would lie on top and take the tap itself. Moved to first
    // place, it is drawn first and hit last, so it gets a tap only when the groups let one
    // through.
    behind.SetAsFirstSibling();
    MakeButton(behind, behindClicks);
    // The setting is made on the outer group alone, yet it must reach the button two levels down.
    og->SetBlocksRaycasts(false);
    world.Pointer().Tap({150, 150});
    clock.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 1);

    og->SetBlocksRaycasts(true);
    og->SetInteractable(false);
    world.Pointer().Tap({150, 150});
    clock.Step();
    EXPECT_EQ(clicks, 0) << "a group that is not interactable keeps its buttons still";
    EXPECT_EQ(behindClicks, 1) << "yet it still takes the hit";

    // With the outer group off, only the inner 0.5 is left. The last call is read because the
    // button behind now draws first.
    og->SetEnabled(false);
    Frame();
    EXPECT_FLOAT_EQ(renderer.Calls().back().color.a, 0.5f) << "a switched-off group has no effect";
}

TEST_F(ElementsTest, MaskClipsDrawingAndHits) {
    Node& view = Box("View", 100, 100, 200, 200);
    view.Add<RectMask>();
    // Measured from the view's corner, the item spans 250 to 350 on both axes, while the mask ends
    // at 300. A point such as (280, 280) lies in both, and (320, 330) only in the item.
    Node& item = Box("Item", 150, 150, 100, 100, &view);  // pokes out at the top right
    int clicks = 0;
    MakeButton(item, clicks);
    Node& after = Box("After", 500, 500, 10, 10);
    after.Add<Image>();
    Frame();
    ASSERT_EQ(renderer.Calls().size(), 2u);
    EXPECT_EQ(renderer.Calls()[0].clip, std::optional<Rect>(Rect(100, 100, 200, 200)));
    EXPECT_FALSE(renderer.Calls()[1].clip.has_value()) << "the clip ends with the mask's subtree";

    world.Pointer().Tap({320, 330});  // inside the item, outside the mask
    clock.Step();
    EXPECT_EQ(clicks, 0);
    world.Pointer().Tap({280, 280});
    clock.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ElementsTest, SliderTellsListenersOfThePlayersChangesOnly) {
    Node& s = Box("Slider", 100, 100, 400, 40);
    Node& fill = world.CreateNode("Fill", &s);
    Node& area = world.CreateNode("Handle Area", &s);
    // Anchors from corner to corner with no extra size make the area exactly as large as the
    // slider, so a handle anchor of 0.25 stands a quarter of the way along the track.
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    Node& handle = world.CreateNode("Handle", &area);
    s.Add<Image>();  // the track takes the hits
    auto* slider = s.Add<Slider>();
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    std::vector<float> heard;
    auto sub = slider->OnValueChanged().Connect([&](float v) { heard.push_back(v); });

    // A value set from code moves the fill and the handle at once, without a frame, but is not
    // announced.
    slider->SetValue(0.25f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(fill.AnchorMax(), Vec2(0.25f, 1));
    EXPECT_EQ(handle.AnchorMin(), Vec2(0.25f, 0));

    // The track runs from 100 to 500, so the value is (400 - 100) / 400 = 0.75.
    world.Pointer().Press({400, 120});  // three quarters along
    clock.Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], 0.75f);
    // Unclamped this would give (700 - 100) / 400 = 1.5. The move and the release are both handled
    // in the next step, so the last value heard is checked rather than how many there were.
    world.Pointer().MoveTo({700, 120});  // past the end: clamped
    world.Pointer().Release();
    clock.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);

    // The same point now counts from the right end: 1 - 0.75 = 0.25.
    slider->SetDirection(SliderDirection::RightToLeft);
    EXPECT_FLOAT_EQ(slider->ValueAt({400, 120}), 0.25f);
    slider->SetInteractable(false);
    // The count is taken just before the tap so that earlier notices don't matter. The tap at 150
    // stands for 0.875, not the current 1, so a slider that still listened would have a change to
    // report.
    const size_t before = heard.size();
    world.Pointer().Tap({150, 120});
    clock.Step();
    EXPECT_EQ(heard.size(), before);
}

TEST_F(ElementsTest, SliderStretchesItsFillFromTheStartAndPutsItsHandleAtTheValue) {
    struct Case {
        SliderDirection direction;
        Vec2 fillMin, fillMax, handleMin, handleMax;
    };
    // Each row holds the anchors for a value of 0.25. Reversed directions measure from the far
    // end, so their fill starts at 1 - 0.25 = 0.75. The handle's two anchors agree along the
    // slider's axis and span 0 to 1 across it.
    const Case cases[] = {
        {SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        {SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        {SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        {SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}},
    };
    Node& s = Box("Slider", 100, 100, 400, 40);
    Node& fill = world.CreateNode("Fill", &s);
    Node& handle = world.CreateNode("Handle", &s);
    auto* slider = s.Add<Slider>();
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    // The value is set only once, so each change of direction has to place the fill and the handle
    // again by itself.
    slider->SetValue(0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        slider->SetDirection(c.direction);
        EXPECT_EQ(fill.AnchorMin(), c.fillMin);
        EXPECT_EQ(fill.AnchorMax(), c.fillMax);
        EXPECT_EQ(handle.AnchorMin(), c.handleMin);
        EXPECT_EQ(handle.AnchorMax(), c.handleMax);
    }
}

TEST_F(ElementsTest, ScrollRectDragsContentAlongItsAxisWithinBounds) {
    Node& view = Box("View", 100, 100, 400, 300);
    Node& content = world.CreateNode("Content", &view);
    // The content hangs from the view's top edge by its own top, so an anchored y of 0 shows the
    // top and a growing y moves the content up to reveal what lies below.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 900});
    content.SetAnchoredPosition({0, 0});
    Node& cell = Box("Cell", 0, 0, 400, 900, &content);
    cell.Add<Image>();  // something to hit
    auto* scroll = view.Add<ScrollRect>();
    scroll->SetContent(&content);
    // Without inertia the content stays where the drag leaves it, so exact positions can be
    // checked.
    scroll->SetInertia(false);
    int begins = 0, ends = 0;
    auto b = scroll->OnBeginDragging().Connect([&] { ++begins; });
    auto e = scroll->OnEndDragging().Connect([&] { ++ends; });

    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 1.0f) << "the content starts with its top showing";
    world.Pointer().Drag({300, 200}, {320, 400}, 4);  // up by 200, sideways ignored
    clock.Step();
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 200));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);

    // Another 1000 units would bring the content to 1200, but only 900 - 300 = 600 of it lies
    // beyond the view.
    world.Pointer().Drag({300, 200}, {300, 1200}, 4);  // far past the bottom end
    clock.Step();
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 600) << "clamped where the content's bottom meets the view's";
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.0f);

    // The normalized position runs from 1 at the top to 0 at the bottom, so 0.5 is half of the 600
    // units.
    scroll->SetNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 300);
}

TEST_F(ElementsTest, TextDrawsEachRunAtItsPlaceAndNotWhenEmpty) {
    Node& n = Box("Label", 0, 0, 300, 100);
    auto* t = n.Add<Text>();
    t->SetFontSize(20);
    // The size tag splits the text into two runs, each drawn with a call of its own. The line
    // break and the tags do not show up in the drawn text.
    t->SetText("Time\n<size=40>00:00</size>");
    t->SetColor({1, 1, 1, 1});
    Frame();
    ASSERT_EQ(renderer.Calls().size(), 2u);
    EXPECT_EQ(renderer.AllText(), "Time00:00");
    EXPECT_FLOAT_EQ(renderer.Calls()[1].fontSize, 40);
    // The second line's box lies under the first.
    EXPECT_LT(renderer.Calls()[1].Bounds().y, renderer.Calls()[0].Bounds().y);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 100);  // five characters of 20 units
    // The lines are as high as their own font sizes: 20 + 40.
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 60);

    t->SetText("");
    Frame();
    EXPECT_TRUE(renderer.Calls().empty());
    // The text is filled again before the element is switched off, so that being empty cannot be
    // the reason why nothing is drawn.
    t->SetText("x");
    t->SetEnabled(false);
    Frame();
    EXPECT_TRUE(renderer.Calls().empty()) << "a switched-off element draws nothing";
}

TEST_F(ElementsTest, ScrollRectGlidesAfterAQuickReleaseAndStopsAtItsEnd) {
    Node& view = Box("View", 100, 100, 400, 300);
    Node& content = world.CreateNode("Content", &view);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3000});
    Box("Cell", 0, 0, 400, 3000, &content).Add<Image>();
    auto* scroll = view.Add<ScrollRect>();
    scroll->SetContent(&content);
    // Inertia is left as it comes, so the speed of this drag carries over into the frames after
    // the release.
    world.Pointer().Drag({300, 120}, {300, 320}, 4);  // 200 units within one frame
    clock.Step();
    const float released = content.AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity(), 0);
    clock.Step(10);
    const float glided = content.AnchoredPosition().y;
    EXPECT_GT(glided, released) << "it glides on after the release";
    // Ten seconds of frames give the glide time to run out. The content can travel at most 3000 -
    // 300 = 2700 units.
    clock.Step(600);
    EXPECT_FLOAT_EQ(scroll->Velocity(), 0);
    EXPECT_LE(content.AnchoredPosition().y, 2700.0f) << "never past the content's end";
    world.Pointer().Press({300, 200});
    clock.Step();
    EXPECT_FLOAT_EQ(scroll->Velocity(), 0) << "a press stops the glide";
}

TEST_F(ElementsTest, TextShownHookRunsAtEveryEnableAndMayRewriteTheText) {
    std::vector<std::string> seen;
    // The hook is shared by all texts and refers to a local list, so it has to be cleared before
    // the test ends.
    Text::SetShownHook([&](Node& node, std::string& text) {
        seen.push_back(node.Name() + ":" + text);
        text = "[" + text + "]";
    });
    Node& n = Box("Label", 0, 0, 300, 100);
    // The node is switched off before the text is added, otherwise the element would be shown
    // before it had its words.
    n.SetActive(false);
    auto* t = n.Add<Text>();
    t->SetText("Play");
    EXPECT_TRUE(seen.empty()) << "an element on an inactive node is not shown yet";
    n.SetActive(true);
    EXPECT_EQ(t->GetText(), "[Play]");
    t->SetEnabled(false);
    t->SetEnabled(true);
    // The second showing was handed the text the first had already rewritten. With the hook
    // cleared, the third enable records nothing, which is why only two entries are expected.
    Text::SetShownHook({});
    t->SetEnabled(false);
    t->SetEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"Label:Play", "Label:[Play]"}));
}
