/*
 * Checks which control gets a drag when a slider and a horizontal strip sit inside a vertical
 * scrolling list. The fixture builds that tree once per instance, and a drag goes through the
 * world's pointer followed by a clock step before positions are read. The outcome depends on the
 * main direction of the drag: the inner control keeps the one along its own axis and the list
 * takes the other. Inertia is off on both scroll areas, so content moves by exactly the distance
 * dragged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using namespace Engine;

namespace {

// A vertical list (canvas x 100 to 500, y 100 to 700) whose content holds a slider row
// (y 600 to 640) and a horizontal strip of cells (y 300 to 500), as a settings list or a theme
// picker has them.
struct NestedLists : UiFixture {
    // These initialisers run in declaration order after the UiFixture base has built the world, so
    // the view has to stay above the content that names it as parent.
    Node& view = Box("List", 100, 100, 400, 600);
    Node& content = world.CreateNode("Content", &view);
    ScrollRect* list = nullptr;
    Slider* slider = nullptr;
    ScrollRect* strip = nullptr;
    Node* cells = nullptr;
    std::vector<float> heard;
    Subscription heardSub;

    NestedLists() {
        // The content hangs from the view's top edge at y 700 and is 2000 high, so its bottom lies
        // at -1300. Offsets inside it count from there: the slider row at 1900 lands on y 600 and
        // the strip at 1600 on y 300.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 2000});
        list = view.Add<ScrollRect>();
        list->SetContent(&content);
        list->SetInertia(false);

        Node& row = Box("Slider", 0, 1900, 400, 40, &content);
        row.Add<Image>();
        Node& fill = world.CreateNode("Fill", &row);
        slider = row.Add<Slider>();
        slider->SetFillRect(&fill);
        slider->SetValue(0.25f);
        // Connected after the starting value is set, so the list of heard values holds only what
        // drags cause. The lambda captures this, so the fixture must stay at the address where it
        // was built.
        heardSub = slider->OnValueChanged().Connect([this](float v) { heard.push_back(v); });

        Node& stripView = Box("Strip", 0, 1600, 400, 200, &content);
        cells = &Box("Cells", 0, 0, 1200, 200, &stripView);
        cells->Add<Image>();
        strip = stripView.Add<ScrollRect>();
        strip->SetAxis(ScrollAxis::Horizontal);
        strip->SetContent(cells);
        strip->SetInertia(false);
    }

    void Drag(Vec2 from, Vec2 to) {
        world.Pointer().Drag(from, to, 4);
        clock.Step();
    }
};

}  // namespace

TEST(NestedDrag, AVerticalDragOnASliderRowScrollsTheListAndLeavesTheSlider) {
    NestedLists ui;
    // The press at x 300 lies halfway along the row and would mean 0.5. Once the list takes the
    // drag, the slider returns to 0.25 and the content moves up by 820 - 620 = 200.
    ui.Drag({300, 620}, {300, 820});
    EXPECT_FLOAT_EQ(ui.content.AnchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(ui.slider->Value(), 0.25f) << "the value the press set is put back";
    ASSERT_FALSE(ui.heard.empty());
    EXPECT_FLOAT_EQ(ui.heard.back(), 0.25f) << "listeners end where the slider does";
    EXPECT_FALSE(ui.slider->IsPressed());
}

TEST(NestedDrag, AHorizontalDragOnASliderRowMovesTheSliderAndNotTheList) {
    NestedLists ui;
    ui.Drag({300, 620}, {450, 630});
    // The drag ends at x 450, which is (450 - 100) / 400 = 0.875 along the row.
    EXPECT_FLOAT_EQ(ui.slider->Value(), 0.875f);
    EXPECT_FLOAT_EQ(ui.heard.back(), 0.875f);
    EXPECT_FLOAT_EQ(ui.content.AnchoredPosition().y, 0);
}

TEST(NestedDrag, DragsOnAHorizontalStripGoToTheStripOrTheListByTheirWay) {
    struct Case {
        const char* what;
        Vec2 to;
        float listY;
        float stripX;
    };
    const Case cases[] = {
        {"straight up", {300, 600}, 200, 0},
        {"up and a little sideways", {260, 600}, 200, 0},
        {"straight left", {150, 400}, 0, -150},
        {"left and a little up", {150, 440}, 0, -150},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case makes every drag start from unscrolled content.
        NestedLists ui;
        ui.Drag({300, 400}, c.to);
        EXPECT_FLOAT_EQ(ui.content.AnchoredPosition().y, c.listY) << c.what;
        EXPECT_FLOAT_EQ(ui.cells->AnchoredPosition().x, c.stripX) << c.what;
    }
}

TEST(NestedDrag, ALoneSliderStillFollowsASlantingDrag) {
    // Nothing above it takes drags, so the slider keeps a drag that runs more across than along.
    UiFixture ui;
    Node& row = ui.Box("Slider", 100, 100, 400, 40);
    row.Add<Image>();
    auto* slider = row.Add<Slider>();
    // The pointer moves 100 across and 200 up, yet the value follows x alone: (400 - 100) / 400 =
    // 0.75.
    ui.world.Pointer().Drag({300, 120}, {400, 320}, 4);
    ui.clock.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}
