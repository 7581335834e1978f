/*
 * Checks that windows and templates agree with each other, using the asset folder made by the
 * build. Windows are registered first, then the window manager is started, and the check reports
 * its findings as lines of text that are empty when everything binds. One test plants faults on
 * purpose to prove that the check sees them, and another drives a real window with pointer input.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/ShowcaseWindow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"

using namespace Engine;

namespace {

// Puts one problem on each line, so a failed expectation prints the full list.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// The built runtime assets: packaged templates and the generated atlases.
struct TemplateBindingTest : ::testing::Test, WindowFixture {
    void SetUp() override {
        const std::filesystem::path assets = std::filesystem::path(KL_BINARY_DIR) / "assets";
        // A fatal assertion, so a missing asset folder stops the test here with a clear message
        // and not in later load errors.
        ASSERT_TRUE(std::filesystem::exists(assets / "Atlas" / "UI.json")) << "build the assets first";
        world.Assets().SetRootFolder(assets);
        UiAssets::RegisterHeadless(world.Assets());
    }
};

}  // namespace

TEST_F(TemplateBindingTest, EveryRegisteredWindowBindsEveryField) {
    ShowcaseWindow::Register(registry);
    WindowManager& wm = Start();
    const auto problems = TemplateCheck::CheckRegistry(wm);
    EXPECT_TRUE(problems.empty()) << Join(problems);
    // The check needs window instances to bind, so this makes sure that it also unloads what it
    // loaded.
    EXPECT_FALSE(wm.IsLoaded(ShowcaseWindow::WindowId)) << "the check leaves no window behind";
}

// The game's windows and effects use the game's own element kinds too: their folders are
// checked by the game's window tests, where those kinds are registered.
TEST_F(TemplateBindingTest, EveryTemplateFileParsesAndBuilds) {
    const auto problems = TemplateCheck::CheckFiles(world, "Templates");
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(TemplateBindingTest, TheCheckFindsMissingAndWronglyTypedPaths) {
    // Has fields in two places: in the record that GetProps returns and directly on the window.
    // The expectations below look for errors from both, so the check has to cover both.
    struct Window_Wrong : Window {
        struct WrongProps : Props {
            PropText txtFrame{*this, "Panel/Frame"};      // right
            PropText txtPanel{*this, "Panel"};            // an image there, no text
            PropSlider sldNone{*this, "Panel/Sliders"};   // no such element
        } props;
        PropFill fillBackdrop{*this, "Backdrop"};         // a simple image, not a filled one
        Props* GetProps() override { return &props; }
    };
    // Window 3000 pairs the wrong fields with a good template, 3001 names a template that does not
    // exist, and 3002 has one that loads but names an unknown sprite and lacks the nodes the
    // showcase binds. Registration comes before Start.
    registry.Register<Window_Wrong>(3000, ShowcaseWindow::Path);
    registry.Register<ShowcaseWindow>(3001, "Windows/Window_Nowhere");
    Put("Windows/Window_BadSprite", R"({"elements": [{"type": "Image", "atlas": "UI", "sprite": "no_such_sprite"}]})");
    registry.Register<ShowcaseWindow>(3002, "Windows/Window_BadSprite");
    WindowManager& wm = Start();
    const std::string problems = Join(TemplateCheck::CheckRegistry(wm));
    EXPECT_NE(problems.find("window 3000 (Windows/Window_Showcase): Panel: no Text element"), std::string::npos) << problems;
    EXPECT_NE(problems.find("Panel/Sliders: no element at this path"), std::string::npos) << problems;
    EXPECT_NE(problems.find("Backdrop: the Image is not of the Filled type"), std::string::npos) << problems;
    // The one correct field of the record must not be reported, so this search has to find
    // nothing. The message is tied to the window's path because 3002 does report Panel/Frame.
    EXPECT_EQ(problems.find("(Windows/Window_Showcase): Panel/Frame"), std::string::npos) << problems;
    EXPECT_NE(problems.find("window 3001 (Windows/Window_Nowhere): the template does not load"), std::string::npos) << problems;
    EXPECT_NE(problems.find("Not exist sprite: UI/no_such_sprite"), std::string::npos) << problems;
    EXPECT_NE(problems.find("window 3002 (Windows/Window_BadSprite): Panel/Frame: no element"), std::string::npos) << problems;
}

TEST_F(TemplateBindingTest, TheShowcaseAnswersInputThroughItsBindings) {
    ShowcaseWindow::Register(registry);
    WindowManager& wm = Start();
    // The cast relies on the id having been registered with this class. A null result stays null
    // through it and is caught by the next line.
    auto* w = static_cast<ShowcaseWindow*>(wm.Show(ShowcaseWindow::WindowId));
    ASSERT_NE(w, nullptr);
    clock.Step();
    // Taps and drags are aimed at the nodes' rectangles, so the layout has to be settled before
    // the first one.
    LayoutRebuilder::RebuildAll(world);
    Node* play = w->Root().Find("Panel/Buttons/Play");
    world.Pointer().Tap(*play);
    clock.Step();
    EXPECT_EQ(w->Plays(), 1);
    EXPECT_EQ(play->Find("Label")->Get<Text>()->GetText(), "Play 1");
    world.Pointer().Tap(*w->Root().Find("Panel/Buttons/Disabled"));
    clock.Step();

    // The slider's left end empties the star.
    Node* slider = w->Root().Find("Panel/Slider");
    const Vec3 c = slider->RectCenterWorld();
    // The target lies far beyond the slider's left end, so the value has to stop at 0 and not go
    // negative. The fill amount of the radial image then follows through the window's own
    // handling.
    world.Pointer().Drag(*slider, {c.x - 2000, c.y});
    clock.Step();
    EXPECT_FLOAT_EQ(slider->Get<Slider>()->Value(), 0);
    EXPECT_FLOAT_EQ(w->Root().Find("Panel/Radial")->Get<Image>()->FillAmount(), 0);
    EXPECT_NE(w->Root().Find("Panel/Frame")->Get<Text>()->GetText().find("portrait"), std::string::npos);
    // Every row of the list took its label.
    EXPECT_EQ(w->Root().Find("Panel/List/Viewport/Content/8/Label")->Get<Text>()->GetText(), "Row 8");
}
