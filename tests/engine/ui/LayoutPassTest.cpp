/*
 * Checks when layout runs, how often, and where it puts things. A change only marks the layout as
 * out of date, and the next clock step does the work once, however the change came about. Frames
 * are stepped but not drawn here, so layout must not depend on drawing. The fixtures are plain
 * structs made inside the tests, which lets a table of cases build a new world for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// Counts how often layout places its children: once per axis for each rebuild that reaches it.
class CountingColumn : public VerticalLayoutGroup {
public:
    int arranged = 0;
    // Counts the call and then lets the real column place its children, so a test can check both
    // the number of rebuilds and the resulting positions.
    void Arrange(int axis, const std::vector<Child>& children) override {
        ++arranged;
        VerticalLayoutGroup::Arrange(axis, children);
    }
};

// A 7 by 6 grid of 100-unit buttons, each recording its index when clicked.
struct GridFixture : UiFixture {
    std::vector<Node*> cells;
    // Starts at -1 because 0 is the index of a real cell.
    int clicked = -1;

    // Seven columns of 100 fill the width of 700, and the 42 cells make six rows that fill the
    // height of 600. The click handlers hold this fixture's address, so it must stay where it was
    // built.
    GridFixture() {
        Node& grid = Box("Grid", 40, 200, 700, 600);
        auto* g = grid.Add<GridLayoutGroup>();
        g->SetCellSize({100, 100});
        g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        g->SetConstraintCount(7);
        for (int i = 0; i < 42; ++i) {
            Node& cell = world.CreateNode("Cell" + std::to_string(i), &grid);
            cell.Add<Image>();
            cell.Add<Button>()->SetOnClick([this, i] { clicked = i; });
            cells.push_back(&cell);
        }
    }
};

// A column of rows under a counting group, with a text two groups down:
//   Label (one line of text, 20 high), Box1 (50), Inner (a group holding a text, 20),
//   Box2 (30), Last (10).
struct ColumnFixture : UiFixture {
    // Must be declared before the column, whose initializer adds the group to it.
    Node& list = Box("List", 0, 0, 300, 1000);
    CountingColumn* column = list.Add<CountingColumn>();
    Node* label = nullptr;
    Node* box1 = nullptr;
    Node* inner = nullptr;
    Node* innerLabel = nullptr;
    Node* box2 = nullptr;
    Node* last = nullptr;

    // The rows stack in the order they are created here. The top of Last therefore lies 20 + 50 +
    // 20 + 30 = 120 below the list's top, and a change of height in a row above it moves it.
    ColumnFixture() {
        Configure(*column);
        label = &TextRow("Label", list);
        box1 = &Row("Box1", 50);
        inner = &world.CreateNode("Inner", &list);
        Configure(*inner->Add<VerticalLayoutGroup>());
        innerLabel = &TextRow("InnerLabel", *inner);
        box2 = &Row("Box2", 30);
        last = &Row("Last", 10);
    }
    // The group sizes its children from the heights they prefer and gives them its full width.
    // That width of 300 is what makes a long text wrap and its row grow.
    static void Configure(LinearLayoutGroup& g) {
        g.SetControlChildWidth(true);
        g.SetControlChildHeight(true);
        g.SetChildForceExpandWidth(true);
    }
    Node& TextRow(const char* name, Node& parent) {
        Node& n = world.CreateNode(name, &parent);
        auto* t = n.Add<Text>();
        t->SetFontSize(20);  // 10 units a character, lines 20 high
        t->SetText("aaaa");
        return n;
    }
    // The layout element is the only source of this row's height, so switching it off makes the
    // row take no room.
    Node& Row(const char* name, float height) {
        Node& n = world.CreateNode(name, &list);
        n.Add<LayoutElement>()->SetPreferredHeight(height);
        return n;
    }
    // How far below the list's top edge a row's top edge sits.
    float Top(const Node& row) const {
        // Both top edges are compared in world space, so moving the whole list does not change the
        // result. The list's top is at 1000, so a row whose top is at 880 gives 120.
        const float listTop = list.LocalToWorld({list.RectMin() + Vec2{0, list.RectSize().y}, 0}).y;
        return listTop - row.LocalToWorld({row.RectMin() + Vec2{0, row.RectSize().y}, 0}).y;
    }
};

// 34 characters of 10 units each. Six words and their gaps take 290, and the seventh goes to the
// second line.
constexpr const char* kLongText = "aaaa bbbb cccc dddd eeee ffff gggg";  // 340 long: two lines at 300

}  // namespace

TEST(LayoutPass, ATapAfterFramesThatWereNeverDrawnReachesTheCellTapped) {
    GridFixture f;
    f.clock.Step(60);  // a second of frames, none drawn
    f.world.Pointer().Tap(*f.cells[17]);
    f.clock.Step();
    EXPECT_EQ(f.clicked, 17);
    // Row 2, column 3 of the grid whose top-left corner is at (40, 800).
    const Vec3 c = f.cells[17]->RectCenterWorld();
    EXPECT_FLOAT_EQ(c.x, 40 + 3 * 100 + 50);
    EXPECT_FLOAT_EQ(c.y, 800 - 2 * 100 - 50);
}

// Tapping a point rather than the node keeps the test from relying on where cell 17 stands before
// its first layout. The point is (390, 550), which lies in the cell only once the grid has been
// laid out.
TEST(LayoutPass, WhatIsBuiltBetweenFramesIsLaidOutBeforeTheNextFramesInput) {
    GridFixture f;
    // No frame has run since the grid was made: the press is queued at where cell 17 belongs.
    f.world.Pointer().Tap(Vec2{40 + 3 * 100 + 50, 800 - 2 * 100 - 50});
    f.clock.Step();
    EXPECT_EQ(f.clicked, 17);
}

TEST(LayoutPass, ClearFramesDoNoLayoutWork) {
    ColumnFixture f;
    f.clock.Step();
    EXPECT_EQ(f.column->arranged, 2) << "one rebuild, both axes";
    EXPECT_FLOAT_EQ(f.Top(*f.last), 20 + 50 + 20 + 30);
    f.clock.Step(30);
    EXPECT_EQ(f.column->arranged, 2);

    // What layout does not read marks nothing.
    f.list.SetAnchoredPosition({5, 5});
    // Setting the words a text already has is no change, so it must not mark the column.
    f.label->Get<Text>()->SetText("aaaa");
    f.label->Get<Text>()->SetColor(Color::Black());
    f.box2->SetLocalScale(2);
    f.clock.Step(3);
    EXPECT_EQ(f.column->arranged, 2);
}

TEST(LayoutPass, EachChangeLayoutReadsRelaysOutOnceAtTheEndOfTheFrame) {
    struct Case {
        // Names the case in the trace, since all rows fail at the same lines.
        const char* what;
        std::function<void(ColumnFixture&)> before;  // settled for a frame before the change
        std::function<void(ColumnFixture&)> change;
        // Where the top of Last should be after the change, measured from the list's top.
        float lastTop;
    };
    const float base = 20 + 50 + 20 + 30;
    const std::vector<Case> cases{
        {"a text that wraps", {}, [](ColumnFixture& f) { f.label->Get<Text>()->SetText(kLongText); }, base + 20},
        {"a larger font", {}, [](ColumnFixture& f) { f.label->Get<Text>()->SetFontSize(30); }, base + 10},
        {"a text two groups down", {}, [](ColumnFixture& f) { f.innerLabel->Get<Text>()->SetText(kLongText); }, base + 20},
        {"a child hidden", {}, [](ColumnFixture& f) { f.box1->SetActive(false); }, base - 50},
        {"a child shown", [](ColumnFixture& f) { f.box1->SetActive(false); }, [](ColumnFixture& f) { f.box1->SetActive(true); },
         base},
        {"a child added",
         {},
         [](ColumnFixture& f) {
             Node& n = f.world.CreateNode("New", &f.list);
             n.Add<LayoutElement>()->SetPreferredHeight(25);
             // Put first so that its 25 units push Last down. Added at the end it would lie below
             // Last and change nothing that is measured.
             n.SetAsFirstSibling();
         },
         base + 25},
        {"a child destroyed", {}, [](ColumnFixture& f) { f.box1->Destroy(); }, base - 50},
        {"a child moved elsewhere", {}, [](ColumnFixture& f) { f.box1->SetParent(nullptr); }, base - 50},
        {"a child reordered", {}, [](ColumnFixture& f) { f.last->SetAsFirstSibling(); }, 0},
        {"a child's layout element", {}, [](ColumnFixture& f) { f.box2->Get<LayoutElement>()->SetPreferredHeight(60); }, base + 30},
        {"a child's layout element switched off", {}, [](ColumnFixture& f) { f.box1->Get<LayoutElement>()->SetEnabled(false); },
         base - 50},
        {"a text switched off", {}, [](ColumnFixture& f) { f.label->Get<Text>()->SetEnabled(false); }, base - 20},
        {"the group's spacing", {}, [](ColumnFixture& f) { f.column->SetSpacing(5); }, base + 4 * 5},
        {"the group's padding", {}, [](ColumnFixture& f) { f.column->SetPadding({0, 0, 7, 0}); }, base + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new column, so no change carries over into the next one.
        ColumnFixture f;
        if (c.before) c.before(f);
        f.clock.Step();
        // Taken after the first frame, so the rebuild for the setup is not counted against the
        // change.
        const int settled = f.column->arranged;
        c.change(f);
        EXPECT_EQ(f.column->arranged, settled) << "nothing is laid out before the frame ends";
        f.clock.Step();
        EXPECT_EQ(f.column->arranged, settled + 2) << "one rebuild, both axes";
        EXPECT_FLOAT_EQ(f.Top(*f.last), c.lastTop);
        f.clock.Step(2);
        EXPECT_EQ(f.column->arranged, settled + 2) << "and none after";
    }
}

TEST(LayoutPass, AResizedNodeRelaysOutWhatHangsInsideIt) {
    UiFixture f;
    Node& panel = f.Box("Panel", 0, 0, 300, 200);
    Node& fill = f.world.CreateNode("Fill", &panel);
    // Fill takes its size from the panel. Only the panel is resized below, so the row inside has
    // to notice a change made to its parent.
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({0, 0});
    auto* row = fill.Add<HorizontalLayoutGroup>();
    row->SetControlChildWidth(true);
    row->SetChildForceExpandWidth(true);
    Node& a = f.world.CreateNode("A", &fill);
    Node& b = f.world.CreateNode("B", &fill);
    f.clock.Step();
    EXPECT_FLOAT_EQ(b.RectSize().x, 150);
    // The two children share the width equally: 300 / 2 = 150 before and 500 / 2 = 250 after.
    panel.SetSizeDelta({500, 200});
    f.clock.Step();
    EXPECT_FLOAT_EQ(a.RectSize().x, 250);
    EXPECT_FLOAT_EQ(b.RectSize().x, 250);
}

TEST(LayoutPass, AFitterFollowsItsTextAndAScreenTurnRelaysOut) {
    UiFixture f;
    Node& badge = f.Box("Badge", 0, 0, 10, 10);
    auto* fit = badge.Add<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
    auto* t = badge.Add<Text>();
    t->SetFontSize(20);
    t->SetText("abc");
    f.clock.Step();
    EXPECT_FLOAT_EQ(badge.RectSize().x, 30);
    // Each character is 10 units wide at this font size, so the badge goes from 30 to 60 although
    // only the text was touched.
    t->SetText("abcdef");
    f.clock.Step();
    EXPECT_FLOAT_EQ(badge.RectSize().x, 60);

    // A full-width row laid out by a group follows the canvas when it turns.
    Node& bar = f.world.CreateNode("Bar");
    // Having no parent node, the bar stretches over the canvas itself, and its single cell takes
    // the whole width. Only the canvas size changes below, and nothing is set on the bar or the
    // cell.
    bar.SetAnchors({0, 0}, {1, 1});
    bar.SetSizeDelta({0, 0});
    auto* h = bar.Add<HorizontalLayoutGroup>();
    h->SetControlChildWidth(true);
    h->SetChildForceExpandWidth(true);
    Node& cell = f.world.CreateNode("Cell", &bar);
    f.clock.Step();
    EXPECT_FLOAT_EQ(cell.RectSize().x, 1080);
    f.world.Screen().SetCanvasSize({1920, 1080});
    f.clock.Step();
    EXPECT_FLOAT_EQ(cell.RectSize().x, 1920);
}
