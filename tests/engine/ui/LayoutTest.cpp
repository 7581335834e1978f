/*
 * Builds small node trees, runs a layout rebuild over them and compares the resulting rectangles
 * with sums worked out by hand. Boxes are placed in canvas units with y up, while the expectations
 * are measured from the group's top-left corner with y down, and one helper converts between the
 * two. Changes to children or settings are followed by a rebuild before anything is read. Sizes of
 * text come from the fixed metrics, where a character is half the font size wide.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

struct LayoutTest : ::testing::Test, UiFixture {
    // A child's rectangle relative to the group's top-left corner: left, top, width, height.
    struct Placed {
        // The defaulted comparison is exact, with no tolerance, so expected rectangles have to be
        // values that floats hold exactly, such as the whole numbers used here.
        float left, top, w, h;
        bool operator==(const Placed&) const = default;
    };
    // Takes the top-left corner of both nodes in world space by adding the height to the
    // rectangle's minimum. The vertical difference is group minus child, so a child below the
    // group's top edge gets a positive top.
    Placed At(const Node& group, const Node& child) {
        const Vec3 g = group.LocalToWorld({group.RectMin() + Vec2{0, group.RectSize().y}, 0});
        const Vec3 c = child.LocalToWorld({child.RectMin() + Vec2{0, child.RectSize().y}, 0});
        return {c.x - g.x, g.y - c.y, child.RectSize().x, child.RectSize().y};
    }
    Node& Child(Node& parent, const char* name, float w, float h) {
        Node& c = world.CreateNode(name, &parent);
        c.SetSizeDelta({w, h});
        return c;
    }
};

}  // namespace

// The padding runs left, right, top, bottom: 400 - 10 - 20 leaves 370 across, so A starts at 10 +
// (370 - 100) / 2 = 145. The inactive child and the one that ignores layout take neither a slot
// nor a spacing; if either did, the preferred height would exceed 205.
TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    Node& g = Box("Group", 0, 0, 400, 600);
    auto* v = g.Add<VerticalLayoutGroup>();
    v->SetPadding({10, 20, 30, 40});
    v->SetSpacing(5);
    v->SetChildAlignment(TextAnchor::UpperCenter);
    Node& a = Child(g, "A", 100, 50);
    Node& b = Child(g, "B", 200, 80);
    Node& hidden = Child(g, "Hidden", 300, 300);
    hidden.SetActive(false);
    Node& ignored = Child(g, "Ignored", 10, 10);
    ignored.Add<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::Rebuild(g);
    // Centred in the 370 wide inner area that starts 10 from the left.
    EXPECT_EQ(At(g, a), (Placed{10 + 135, 30, 100, 50}));
    EXPECT_EQ(At(g, b), (Placed{10 + 85, 30 + 50 + 5, 200, 80}));
    // Axis 1 is the vertical one and axis 0 the horizontal one.
    const LayoutSizes h = LayoutRebuilder::SizesOf(g, 1);
    EXPECT_FLOAT_EQ(h.preferred, 30 + 50 + 5 + 80 + 40);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleSize) {
    Node& g = Box("Group", 0, 0, 500, 100);
    auto* hg = g.Add<HorizontalLayoutGroup>();
    hg->SetControlChildWidth(true);
    hg->SetControlChildHeight(true);
    hg->SetChildForceExpandHeight(true);
    hg->SetSpacing(10);
    // The zero size is no obstacle, because the group controls both child dimensions and takes
    // them from the layout elements and its own height.
    Node& a = Child(g, "A", 0, 0);
    auto* ea = a.Add<LayoutElement>();
    ea->SetPreferredWidth(100);
    Node& b = Child(g, "B", 0, 0);
    auto* eb = b.Add<LayoutElement>();
    eb->SetPreferredWidth(50);
    eb->SetFlexibleWidth(1);
    Node& c = Child(g, "C", 0, 0);
    auto* ec = c.Add<LayoutElement>();
    ec->SetPreferredWidth(50);
    ec->SetFlexibleWidth(3);
    LayoutRebuilder::Rebuild(g);
    // 500 - 200 preferred - 20 spacing = 280 spare: a quarter to B, three quarters to C.
    EXPECT_EQ(At(g, a), (Placed{0, 0, 100, 100}));
    // A ends at 100 and the spacing puts B at 110. B is 120 wide and ends at 230, so C starts at
    // 240 and its 260 reach the group's right edge at 500.
    EXPECT_EQ(At(g, b), (Placed{110, 0, 50 + 70, 100}));
    EXPECT_EQ(At(g, c), (Placed{240, 0, 50 + 210, 100}));
}

TEST_F(LayoutTest, GridFillsRowsAndFlexibleColumnsFollowTheWidth) {
    Node& g = Box("Grid", 0, 0, 330, 1000);
    auto* grid = g.Add<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    std::vector<Node*> cells;
    // The 1 x 1 size given here is replaced by the grid's cell size.
    for (int i = 0; i < 7; ++i) cells.push_back(&Child(g, "Cell", 1, 1));
    LayoutRebuilder::Rebuild(g);
    EXPECT_EQ(grid->Columns(7), 3);  // 3 x 100 + 2 x 10 = 320 fits in 330
    // Cell 4 is row 1, column 1 of three columns: 100 + 10 across and 50 + 20 down. Cell 6 opens
    // row 2 at 2 x 70 = 140.
    EXPECT_EQ(At(g, *cells[4]), (Placed{110, 70, 100, 50}));
    EXPECT_EQ(At(g, *cells[6]), (Placed{0, 140, 100, 50}));
    EXPECT_FLOAT_EQ(LayoutRebuilder::SizesOf(g, 1).preferred, 3 * 50 + 2 * 20);

    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    LayoutRebuilder::Rebuild(g);
    // With two columns, cell 3 now takes the place that cell 4 had. The preferred width follows
    // the fixed count, 2 x 100 + 10 = 210, and not the 330 of the grid.
    EXPECT_EQ(At(g, *cells[3]), (Placed{110, 70, 100, 50}));
    EXPECT_FLOAT_EQ(LayoutRebuilder::SizesOf(g, 0).preferred, 210);
}

TEST_F(LayoutTest, FitterSizesToContentAndWrappedTextGrowsWithItsWidth) {
    Node& list = Box("List", 0, 0, 300, 10);
    auto* v = list.Add<VerticalLayoutGroup>();
    v->SetControlChildWidth(true);
    v->SetControlChildHeight(true);
    v->SetChildForceExpandWidth(true);
    auto* fit = list.Add<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    Node& label = Child(list, "Label", 0, 0);
    auto* t = label.Add<Text>();
    t->SetFontSize(20);                     // 10 units a character
    t->SetText("aaaa bbbb cccc dddd eeee");  // 240 long: one line at the width of 300
    // The label's height depends on its wrapped width, and the list's height on the label's, so
    // one rebuild has to carry the width down before the height comes back up. The list starts 10
    // high and ends at 20.
    LayoutRebuilder::RebuildAll(world);
    EXPECT_FLOAT_EQ(label.RectSize().x, 300);
    EXPECT_FLOAT_EQ(label.RectSize().y, 20);
    EXPECT_FLOAT_EQ(list.RectSize().y, 20);

    // The first 29 characters take 290 of the 300 units, so only the last word moves to the second
    // line.
    t->SetText("aaaa bbbb cccc dddd eeee ffff gggg");  // 340 long: it wraps to two lines
    LayoutRebuilder::RebuildAll(world);
    EXPECT_FLOAT_EQ(list.RectSize().y, 40);
    list.Get<ContentSizeFitter>()->SetEnabled(false);
    t->SetText("a");
    LayoutRebuilder::RebuildAll(world);
    EXPECT_FLOAT_EQ(list.RectSize().y, 40) << "a switched-off fitter leaves the size alone";
}
