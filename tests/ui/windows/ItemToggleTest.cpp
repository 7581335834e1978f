/*
 * Binds a toggle to a small template and checks when it redraws, when it reports a change and when
 * it holds the change back. Set hands over the start value and two callbacks, one counting commits
 * and one recording reported values, and each test compares those records with the On and Off
 * pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PropItem.h"
#include "ui/windows/Item_Toggle.h"

using namespace Engine;

namespace {

struct ToggleProps : Props {
    PropItem<Item_Toggle> togSound{*this, "Tog"};
};

struct ItemToggleTest : ::testing::Test, InterfaceFixture {
    ToggleProps props;
    Node* root = nullptr;
    int commits = 0;
    std::vector<bool> changes;

    void SetUp() override {
        Put("Templates/Test_Toggle", R"({"children": [{"name": "Tog", "elements": [{"type": "Image"}, {"type": "Button"}],
            "children": [{"name": "On"}, {"name": "Off"}]}]})");
        auto t = world->Assets().Load<Template>(Template::AssetKind, "Templates/Test_Toggle");
        root = world->Instantiate(*t);
        // A fatal failure in SetUp skips the test body, so no test runs on an unbound toggle.
        ASSERT_TRUE(props.Bind(*root));
    }
    Item_Toggle& Tog() { return props.togSound.Item(); }
    void Set(bool on, bool confirm) {
        Tog().Set(on, [this] { ++commits; props.Commit(); }, [this](bool v) { changes.push_back(v); }, confirm);
    }
    void Click() { root->Find("Tog")->Get<Button>()->Click(); }
    // The pictures show the value after every operation.
    void ExpectShown() {
        EXPECT_EQ(root->Find("Tog/On")->ActiveSelf(), Tog().isOn);
        EXPECT_EQ(root->Find("Tog/Off")->ActiveSelf(), !Tog().isOn);
    }
};

}  // namespace

TEST_F(ItemToggleTest, AClickFlipsAndReportsAtOnceUnlessItNeedsConfirming) {
    Set(true, false);
    ExpectShown();
    EXPECT_EQ(commits, 1);
    Click();
    ExpectShown();
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_EQ(commits, 2);
}

TEST_F(ItemToggleTest, AConfirmedSwitchReportsOnlyThroughConfirm) {
    Set(false, true);
    for (int clicks = 1; clicks <= 4; ++clicks) {
        Click();
        ExpectShown();
        // Starting from off, an odd number of clicks leaves it on and therefore changed, while an
        // even number brings it back to the start value.
        EXPECT_EQ(Tog().IsChange(), clicks % 2 == 1) << clicks << " clicks";
    }
    EXPECT_TRUE(changes.empty());
    Click();
    // The fifth click leaves the toggle on, and Confirm reports that final value once, not the
    // clicks before it.
    Tog().Confirm();
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(ItemToggleTest, SetOnShowsAValueWithoutReportingIt) {
    Set(false, false);
    Tog().SetOn(true);
    ExpectShown();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Tog().IsChange());
    Tog().isOn = false;
    Tog().RefreshUI();
    ExpectShown();
    // One commit each from Set, SetOn and RefreshUI. Writing isOn directly adds none, which is why
    // RefreshUI has to follow it.
    EXPECT_EQ(commits, 3);
}
