/*
 * Exercises records of typed fields that are bound by path to the elements of an instantiated
 * template. A field takes its record and a path at construction, binding resolves the paths below
 * a given node, and a commit pushes assigned values to the elements. Click handlers work the other
 * way, carrying a button's click back to the test. The fixture instantiates the same panel anew
 * for each test, so one test's changes do not reach the next.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/PropItem.h"
#include "engine/ui/PropList.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

struct ToggleProps : Props {
    PropActive actOn{*this, "On"};
    PropActive actOff{*this, "Off"};
    PropClick btnClick{*this, ""};
};

// Several fields may name the same path: Title is bound once for its active state and once for its
// text. The nested item and the list reuse the toggle record, whose paths then count from the
// item's own node.
struct PanelProps : Props {
    PropActive actTitle{*this, "Title"};
    PropText txtTitle{*this, "Title"};
    PropColor colStar{*this, "Star"};
    PropFill fillBar{*this, "Bar"};
    PropSlider sldLevel{*this, "Level"};
    PropInteractable interOk{*this, "Ok"};
    PropItem<ToggleProps> tog{*this, "Tog"};
    PropList<ToggleProps> rows{*this, "Rows"};
};

// Node names and element types here have to match the paths and kinds of the record above. Bar
// needs the Filled image type for its fill field, and the children of Rows are named by index
// because list items are looked up that way.
const char* PanelJson = R"({"children": [
    {"name": "Title", "elements": [{"type": "Text", "text": "old"}]},
    {"name": "Star", "elements": [{"type": "Image"}]},
    {"name": "Bar", "elements": [{"type": "Image", "imageType": "Filled", "fillAmount": 0}]},
    {"name": "Level", "elements": [{"type": "Image"}, {"type": "Slider"}]},
    {"name": "Ok", "elements": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Tog", "elements": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "On"}, {"name": "Off"}]},
    {"name": "Rows", "children": [
        {"name": "0", "elements": [{"type": "Button"}], "children": [{"name": "On"}, {"name": "Off"}]},
        {"name": "1", "elements": [{"type": "Button"}], "children": [{"name": "On"}, {"name": "Off"}]}]}
]})";

struct PropsTest : ::testing::Test, WindowFixture {
    Node* root = nullptr;
    void SetUp() override {
        // The template has to be stored under its path before the load that asks for it.
        Put("Windows/Panel", PanelJson);
        root = world.Instantiate(*world.Assets().Load<Template>(Template::AssetKind, "Windows/Panel"));
        ASSERT_NE(root, nullptr);
    }
};

}  // namespace

TEST_F(PropsTest, ValuesReachTheElementsOnlyAtCommit) {
    PanelProps p;
    std::vector<std::string> errors;
    ASSERT_TRUE(p.Bind(*root, &errors)) << (errors.empty() ? "" : errors[0]);
    p.txtTitle = "Score";
    p.colStar = Color(1, 0.8f, 0, 1);
    p.fillBar = 0.4f;
    p.sldLevel = 0.9f;
    p.interOk = false;
    p.actTitle = false;
    // Both values were assigned above, but until the commit the element still shows its old text
    // and stays active.
    EXPECT_EQ(root->Find("Title")->Get<Text>()->GetText(), "old");
    EXPECT_TRUE(root->Find("Title")->ActiveSelf());

    p.Commit();
    EXPECT_EQ(root->Find("Title")->Get<Text>()->GetText(), "Score");
    EXPECT_FALSE(root->Find("Title")->ActiveSelf());
    EXPECT_EQ(root->Find("Star")->Get<Image>()->GetColor(), Color(1, 0.8f, 0, 1));
    EXPECT_FLOAT_EQ(root->Find("Bar")->Get<Image>()->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(root->Find("Level")->Get<Slider>()->Value(), 0.9f);
    EXPECT_FALSE(root->Find("Ok")->Get<Button>()->Interactable());

    // Only what was assigned since the last commit is pushed.
    root->Find("Title")->Get<Text>()->SetText("changed elsewhere");
    // The title is overwritten behind the record's back and only the bar is assigned, so a commit
    // that pushed every field would bring "Score" back.
    p.fillBar = 0.5f;
    p.Commit();
    EXPECT_EQ(root->Find("Title")->Get<Text>()->GetText(), "changed elsewhere");
    EXPECT_FLOAT_EQ(root->Find("Bar")->Get<Image>()->FillAmount(), 0.5f);
}

TEST_F(PropsTest, NestedItemsAndListsBindBelowTheirElement) {
    PanelProps p;
    ASSERT_TRUE(p.Bind(*root));
    int clicks = 0;
    p.tog->btnClick = [&] { ++clicks; };
    p.tog->actOn = true;
    p.tog->actOff = false;
    p.Commit();
    EXPECT_FALSE(root->Find("Tog/Off")->ActiveSelf());
    // The click goes to the button on the Tog node itself, not to one of its children.
    root->Find("Tog")->Get<Button>()->Click();
    EXPECT_EQ(clicks, 1);

    // The first added item binds to child 0 and the second to child 1, so the two assignments
    // reach different rows.
    p.rows.Add().actOn = false;
    p.rows.Add().actOff = false;
    p.Commit();
    EXPECT_FALSE(root->Find("Rows/0/On")->ActiveSelf());
    EXPECT_FALSE(root->Find("Rows/1/Off")->ActiveSelf());
    // Capturing starts after the two valid additions. The template has only children 0 and 1, so a
    // third item finds no node and the list logs that.
    LogCapture log;
    p.rows.Add();
    EXPECT_TRUE(log.Contains("no child 2 for list item"));
}

TEST_F(PropsTest, MissingAndWronglyTypedPathsAreReported) {
    struct WrongProps : Props {
        PropText txtStar{*this, "Star"};        // an image, no text
        PropFill fillStar{*this, "Star"};       // not a filled image
        PropClick btnTitle{*this, "Title"};     // no button
        PropElement<Slider> sld{*this, "Ok"};   // no slider
        PropActive actGone{*this, "Nowhere"};
        PropText txtTitle{*this, "Title"};      // this one is fine
    } p;
    std::vector<std::string> errors;
    EXPECT_FALSE(p.Bind(*root, &errors));
    // Six fields are declared and one is right, which leaves five errors in declaration order.
    // Binding carries on past a failure, so the last field is bound although the call returns
    // false.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "Star: no Text element for a text field");
    EXPECT_EQ(errors[1], "Star: the Image is not of the Filled type a fill field needs");
    EXPECT_EQ(errors[2], "Title: no Button element for a click handler");
    EXPECT_EQ(errors[4], "Nowhere: no element at this path");
    EXPECT_TRUE(p.txtTitle.IsBound());
    EXPECT_FALSE(p.txtStar.IsBound());
    p.txtStar = "x";
    p.Commit();  // an unbound field pushes nothing and breaks nothing
}

TEST_F(PropsTest, AClickHandlerDiesWithItsRecordNotWithTheButton) {
    Button* ok = root->Find("Ok")->Get<Button>();
    int clicks = 0;
    {
        // The handler is assigned before binding and still receives the click. Replacing it drops
        // the old one: the first click adds 1, the second adds 10 and not 11. The record ends with
        // this block, so the third click leaves the total at 11.
        struct ClickProps : Props {
            PropClick btn{*this, "Ok"};
        } p;
        p.btn = [&] { ++clicks; };
        ASSERT_TRUE(p.Bind(*root));
        ok->Click();
        p.btn = [&] { clicks += 10; };
        ok->Click();
    }
    ok->Click();
    EXPECT_EQ(clicks, 11);
}
