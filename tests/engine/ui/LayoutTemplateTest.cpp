/*
 * Builds node trees from JSON templates and checks the result, the messages for faults, and the
 * handling of includes and orientation overrides. Faults that can be seen in the JSON alone make
 * Parse throw a LayoutError. Those that need other nodes or templates, such as a path to a missing
 * node, show only when the world instantiates the template, which then gives null and writes to
 * the log. Included templates must be put among the assets before a build asks for them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutTemplate.h"
#include "engine/ui/OrientationFits.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

struct LayoutTemplateTest : ::testing::Test, UiFixture {
    // The name given to Parse becomes the root's name when the JSON has none. Null comes back when
    // the template parses but cannot be built.
    Node* Build(std::string_view json) {
        auto t = LayoutTemplate::Parse("Test", json);
        return world.Instantiate(*t);
    }
    // Stores the template under the path an include will use. Parse hands out a pointer to const
    // while the asset store is given a plain Template, hence the cast.
    void Put(const std::string& path, std::string_view json) {
        auto t = LayoutTemplate::Parse(path, json);
        world.Assets().Put<Template>(Template::AssetKind, path, std::const_pointer_cast<Template>(t));
    }
    // Gives the message of the LayoutError, or an empty string when the JSON parses. An empty
    // string contains none of the expected fragments, so a fault that goes unnoticed fails the
    // test.
    std::string ParseError(std::string_view json) {
        try {
            LayoutTemplate::Parse("Bad", json);
        } catch (const LayoutError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

TEST_F(LayoutTemplateTest, BuildsTheTreeWithPlacementsAndElements) {
    Node* root = Build(R"({
        "stretch": true,
        "children": [
            {"name": "Panel", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 100],
             "size": [600, 400], "scale": 0.5, "rotation": 90,
             "elements": [{"type": "Image", "color": "#FF000080", "imageType": "Sliced"}],
             "children": [
                {"name": "Title", "stretch": true, "active": false,
                 "elements": [{"type": "Text", "text": "Hi", "size": 40, "align": "MiddleRight", "wrap": false}]}
             ]}
        ]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Test");
    // The stretched root takes the size of the whole canvas.
    EXPECT_EQ(root->RectSize(), Vec2(1080, 1920));
    Node* panel = root->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->RectSize(), Vec2(600, 400));
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(0, 100));
    // A single number for the scale applies to all three axes.
    EXPECT_EQ(panel->LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(panel->LocalRotationZ(), 90);
    auto* img = panel->Get<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->Type(), ImageType::Sliced);
    // The last two digits of the colour are its alpha: 80 in hex is 128 of 255.
    EXPECT_NEAR(img->GetColor().a, 128.0f / 255, 1e-6);
    // The path is followed through child names from the root, and it finds the title even though
    // that node is switched off.
    Node* title = root->Find("Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_EQ(title->Get<Text>()->GetText(), "Hi");
    EXPECT_EQ(title->Get<Text>()->Alignment(), TextAnchor::MiddleRight);
}

TEST_F(LayoutTemplateTest, FaultsNameTheirPlace) {
    struct Case {
        const char* json;
        // A part of the message rather than the whole of it. Where the place matters, the fragment
        // holds the template's name, the path to the node and the kind of element.
        const char* says;
    };
    // The root refuses "active" in an override, although child nodes may have it there. A slash is
    // refused in names because it separates the steps of a path. The last row is broken JSON,
    // whose error must carry the template's name as well.
    const Case cases[] = {
        {R"({"children": [{"name": "A", "colour": "#fff"}]})", "Bad/A: unknown key \"colour\""},
        {R"({"children": [{"name": "A", "size": [1]}]})", "Bad/A: \"size\" must be a list of 2 numbers"},
        {R"({"children": [{"size": [1, 2]}]})", "\"name\" is needed"},
        {R"({"elements": [{"type": "Imag"}]})", "names no element kind: Imag"},
        {R"({"elements": [{"type": "Text", "size": "big"}]})", "Bad Text: \"size\" must be a number"},
        {R"({"elements": [{"type": "Text", "align": "Middle"}]})", "\"align\" must be one of UpperLeft"},
        {R"({"elements": [{"type": "Image", "color": "red"}]})", "\"color\" must be #RRGGBB"},
        {R"({"elements": [{"type": "Image", "sprite": "x"}]})", "needs \"atlas\" and \"sprite\" together"},
        {R"({"elements": [{"type": "Button", "onClick": "x"}]})", "Bad Button: unknown key \"onClick\""},
        {R"({"landscape": {"active": false}})", "Bad (landscape): unknown key \"active\""},
        {R"({"children": [{"name": "A/B"}]})", "cannot hold \"/\""},
        {R"([1, 2])", "a template is one JSON object"},
        {R"({"name": )", "Bad: "},
    };
    for (const auto& c : cases) EXPECT_NE(ParseError(c.json).find(c.says), std::string::npos) << c.json << " gave: " << ParseError(c.json);
}

TEST_F(LayoutTemplateTest, ElementPathsAreResolvedOnceTheTreeStands) {
    // The slider belongs to the root but points at nodes further down, so its paths can be looked
    // up only after the children have been built.
    Node* root = Build(R"({
        "elements": [{"type": "Slider", "value": 0.5, "fill": "Area/Fill", "handle": "Area/Handle", "target": "Area/Handle"}],
        "children": [
            {"name": "Area", "stretch": true, "children": [
                {"name": "Fill", "elements": [{"type": "Image"}]},
                {"name": "Handle", "elements": [{"type": "Image"}]}]}
        ]})");
    ASSERT_NE(root, nullptr);
    auto* slider = root->Get<Slider>();
    EXPECT_EQ(slider->FillRect(), root->Find("Area/Fill"));
    EXPECT_EQ(slider->TargetGraphic(), root->Find("Area/Handle")->Get<Image>());
    // The value of 0.5 must reach the fill even though the fill is found late.
    EXPECT_EQ(root->Find("Area/Fill")->AnchorMax(), Vec2(0.5f, 1));

    // Catches the log from here on, since a failed build explains itself only there.
    LogCapture log;
    EXPECT_EQ(Build(R"({"elements": [{"type": "ScrollRect", "content": "Nowhere"}]})"), nullptr);
    EXPECT_TRUE(log.Contains("no node at \"Nowhere\""));
    // The node at A/B exists, but it is a grandchild of the scroll view, so the build still fails.
    EXPECT_EQ(Build(R"({"elements": [{"type": "ScrollRect", "content": "A/B"}], "children": [{"name": "A", "children": [{"name": "B"}]}]})"),
              nullptr)
        << "the content of a scroll view is its child";
    for (const std::string kind : {"Button", "Slider"}) {
        // Cleared for each kind, otherwise the button's message would also satisfy the check for
        // the slider.
        log.Clear();
        EXPECT_EQ(Build(R"({"elements": [{"type": ")" + kind + R"(", "target": "Bare"}], "children": [{"name": "Bare"}]})"),
                  nullptr)
            << kind;
        EXPECT_TRUE(log.Contains("\"target\" Bare has no image or text")) << kind;
    }
}

TEST_F(LayoutTemplateTest, IncludesBuildAnotherTemplateWithOverrides) {
    Put("Templates/Cell", R"({"name": "Cell", "size": [10, 20], "elements": [{"type": "Button"}],
                              "children": [{"name": "Label", "elements": [{"type": "Text", "text": "cell"}]}]})");
    // The first include takes everything from the template, its name too. The second replaces the
    // name and the size and brings a child of its own.
    Node* root = Build(R"({"children": [
        {"include": "Templates/Cell"},
        {"include": "Templates/Cell", "name": "Second", "size": [30, 40],
         "children": [{"name": "Extra"}]}]})");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->Find("Cell/Label"), nullptr);
    EXPECT_EQ(root->Find("Cell")->SizeDelta(), Vec2(10, 20));
    Node* second = root->Find("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SizeDelta(), Vec2(30, 40));
    EXPECT_NE(second->Get<Button>(), nullptr);
    // Children given at the include are added after those of the template, so Label comes first
    // and Extra second.
    ASSERT_EQ(second->ChildCount(), 2u);
    EXPECT_EQ(second->Child(1)->Name(), "Extra");

    // A template that includes itself can be parsed and stored, because includes are followed only
    // during a build. A limit on depth ends the build with null.
    Put("Templates/Loop", R"({"children": [{"name": "Again", "include": "Templates/Loop"}]})");
    LogCapture log;
    EXPECT_EQ(Build(R"({"include": "Templates/Loop"})"), nullptr);
    EXPECT_TRUE(log.Contains("includes nest deeper"));
    EXPECT_EQ(Build(R"({"include": "Templates/Missing"})"), nullptr);
}

// Holds copies of what the factory was given, so the values can be checked after the build is
// over.
struct Handed {
    std::string node;
    RectValues portrait, landscape;
};

TEST_F(LayoutTemplateTest, OrientationOverridesBuildThePortraitPlacementAndGoToTheRegisteredFit) {
    const char* json = R"({"children": [
        {"name": "Panel", "pos": [0, 100], "size": [500, 500], "scale": 0.5,
         "portrait": {"size": [600, 600]},
         "landscape": {"pos": [400, 0], "scale": 0.8}},
        {"name": "Hint", "landscape": {"active": false}},
        {"name": "Wide", "active": false, "landscape": {"active": true, "anchorMax": [0.5, 1]}},
        {"name": "Plain", "pos": [1, 1]}]})";
    std::vector<Handed> handed;
    // The factory is shared by all builds and refers to a local list. It is cleared right after
    // the build, before an assertion can leave the test early, and the next test relies on it
    // being gone.
    OrientationFits::SetFactory([&](Node& n, const RectValues& portrait, const RectValues& landscape) {
        handed.push_back({n.Name(), portrait, landscape});
    });
    // Built in landscape, a node still stands in its portrait placement: the fit switches it.
    world.Screen().SetOrientation(ScreenOrientation::LandscapeLeft);
    Node* root = Build(json);
    OrientationFits::SetFactory({});
    ASSERT_NE(root, nullptr);
    // Plain has no overrides and is left out. The others arrive in the order the JSON lists them,
    // which the indexes below depend on.
    ASSERT_EQ(handed.size(), 3u) << "only nodes with overrides get a fit";

    Node* panel = root->Find("Panel");
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(0, 100));
    // The size comes from the portrait override, while the position, which that override does not
    // name, comes from the node itself.
    EXPECT_EQ(panel->SizeDelta(), Vec2(600, 600));
    EXPECT_EQ(handed[0].node, "Panel");
    // Every key either override names, in both sets, so the fit can put back what the other set.
    EXPECT_EQ(handed[0].portrait.position, Vec2(0, 100));
    EXPECT_EQ(handed[0].portrait.size, Vec2(600, 600));
    EXPECT_EQ(handed[0].portrait.scale, Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(handed[0].landscape.position, Vec2(400, 0));
    // Landscape names no size, so it gets the node's own 500, not the 600 of the portrait
    // override.
    EXPECT_EQ(handed[0].landscape.size, Vec2(500, 500));
    EXPECT_EQ(handed[0].landscape.scale, Vec3(0.8f, 0.8f, 0.8f));
    // Keys that neither override names stay unset, which tells the fit to leave them alone.
    EXPECT_FALSE(handed[0].landscape.anchorMin || handed[0].landscape.rotation || handed[0].landscape.active);

    EXPECT_TRUE(root->Find("Hint")->ActiveSelf());
    // The node says nothing about being active, so the portrait side is filled in with true.
    EXPECT_EQ(handed[1].portrait.active, true);
    EXPECT_EQ(handed[1].landscape.active, false);

    // Hidden in portrait and shown in landscape: built shown so that its fit wakes.
    EXPECT_TRUE(root->Find("Wide")->ActiveSelf());
    EXPECT_EQ(handed[2].portrait.active, false);
    EXPECT_EQ(handed[2].landscape.active, true);
    EXPECT_EQ(handed[2].landscape.anchorMax, Vec2(0.5f, 1));
    // The JSON gives no upper anchor outside the landscape override, so portrait gets the default
    // of (0.5, 0.5). Without it the fit could not undo the landscape value.
    EXPECT_EQ(handed[2].portrait.anchorMax, Vec2(0.5f, 0.5f));
}

TEST_F(LayoutTemplateTest, WithNoFitRegisteredANodeKeepsItsPortraitPlacement) {
    // A factory left behind by another test would make the checks below meaningless, so the test
    // stops here if there is one.
    ASSERT_FALSE(OrientationFits::HasFactory());
    world.Screen().SetOrientation(ScreenOrientation::LandscapeLeft);
    Node* root = Build(R"({"children": [
        {"name": "Panel", "pos": [0, 100], "landscape": {"pos": [400, 0]}},
        {"name": "Wide", "active": false, "landscape": {"active": true}}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Find("Panel")->AnchoredPosition(), Vec2(0, 100));
    // A node hidden in portrait is built shown only when there is a fit to hide it again. Here
    // there is none, so it stays hidden.
    EXPECT_FALSE(root->Find("Wide")->ActiveSelf());
}
