/*
 * Checks that layout overrides written in templates follow the screen's orientation and give way
 * to the left-hand layout where both apply. SetUp starts a client with the modules that carry
 * settings and events. TurnTo changes the screen and then dispatches the two refresh events, whose
 * handlers run before it returns, so positions can be read without a clock step. The tests build
 * small templates of their own, except the last, which uses the real display.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "engine/core/ScreenInfo.h"
#include "foundation/scene/ScreenOrientationFit.h"
#include "progress/GameDataManager.h"
#include "table/Item_LeftHand.h"
#include "ui/windows/Window_Main.h"
#include "ui/windows/WindowEnum.h"

using namespace Engine;

namespace {

// The templates' orientation overrides as the game runs them: built by the template reader,
// switched by the scene library's fit on the client's refresh events.
struct OrientationFitTest : ::testing::Test, InterfaceFixture {
    Client* client = nullptr;

    void SetUp() override {
        Node& clientNode = world->CreateNode("Client");
        client = clientNode.Add<Client>();
        // The factory is in place before PreLoad, and after that the tests rely on the event and
        // game modules being reachable through the client.
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.Event, std::make_unique<EventManager>());
            c.AddModule(c.Game, std::make_unique<GameDataManager>());
        });
        client->PreLoad();
        Start();
    }
    // The screen changes first because the handlers read it during Dispatch. The left-hand event
    // precedes the orientation event, so in landscape an override has the last word over the
    // left-hand position.
    void TurnTo(bool portrait) {
        world->Screen().SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
        world->Screen().SetOrientation(portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        // In the order the table's orientation listener sends them.
        client->Event->Dispatch(ClientEvent::LeftHandRefresh);
        client->Event->Dispatch(ClientEvent::ScreenOrientationRefresh);
    }
    Node* Build(const std::string& path) {
        auto t = world->Assets().Load<Template>(Template::AssetKind, path);
        // Gives null when the template cannot be loaded, so callers assert on the result before
        // using it.
        return t ? world->Instantiate(*t) : nullptr;
    }
};

}  // namespace

TEST_F(OrientationFitTest, OverridesFollowTheRefreshEvents) {
    Put("Templates/Fit", R"({"children": [
        {"name": "Panel", "pos": [0, 100], "size": [500, 500], "pivot": [0, 0],
         "portrait": {"scale": 0.72},
         "landscape": {"pos": [400, 0], "scale": 0.8, "pivot": [0.5, 0.5], "anchorMax": [0.5, 1]}},
        {"name": "Hint", "landscape": {"active": false}},
        {"name": "Wide", "portrait": {"active": false}}]})");
    // The screen is turned before the template is built and no event is sent, so the checks that
    // follow show that overrides are applied on creation too.
    world->Screen().SetSize(1920, 1080);
    world->Screen().SetOrientation(ScreenOrientation::LandscapeLeft);
    Node* root = Build("Templates/Fit");
    ASSERT_NE(root, nullptr);
    Node* panel = root->Find("Panel");
    ASSERT_NE(panel->Get<ScreenOrientationFit>(), nullptr);
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(400, 0));
    EXPECT_EQ(panel->LocalScale(), Vec3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(panel->Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(panel->AnchorMax(), Vec2(0.5f, 1));
    // Landscape overrides only the upper anchor, so the lower one and the size keep their base
    // values.
    EXPECT_EQ(panel->AnchorMin(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(panel->SizeDelta(), Vec2(500, 500));
    EXPECT_FALSE(root->Find("Hint")->ActiveSelf());
    EXPECT_TRUE(root->Find("Wide")->ActiveSelf());

    // Going round twice shows that the base values survive being overridden and do not drift.
    for (int turn = 0; turn < 2; ++turn) {
        TurnTo(true);
        // The portrait block gives only a scale, so position, pivot and anchor have to come back
        // from the base: (400, 0) returns to (0, 100).
        EXPECT_EQ(panel->AnchoredPosition(), Vec2(0, 100));
        EXPECT_EQ(panel->LocalScale(), Vec3(0.72f, 0.72f, 0.72f));
        EXPECT_EQ(panel->Pivot(), Vec2(0, 0));
        EXPECT_EQ(panel->AnchorMax(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(root->Find("Hint")->ActiveSelf()) << "a node hidden in landscape comes back";
        EXPECT_FALSE(root->Find("Wide")->ActiveSelf());
        TurnTo(false);
        EXPECT_EQ(panel->AnchoredPosition(), Vec2(400, 0));
        EXPECT_FALSE(root->Find("Hint")->ActiveSelf());
        EXPECT_TRUE(root->Find("Wide")->ActiveSelf()) << "a node shown only in landscape shows again";
    }

    // A moved panel keeps its place until the next refresh.
    panel->SetAnchoredPosition({7, 7});
    clock.Step();
    // The fit writes on refresh events and not every frame, so code may move a panel in between,
    // but the next turn overwrites it.
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(7, 7));
    TurnTo(true);
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(0, 100));
}

TEST_F(OrientationFitTest, AHiddenWindowTakesTheOrientationItIsShownIn) {
    Put("Templates/Fit", R"({"children": [{"name": "Panel", "pos": [0, 100], "landscape": {"pos": [400, 0]}}]})");
    Node* root = Build("Templates/Fit");
    ASSERT_NE(root, nullptr);
    // Hiding the root is enough to put the child's fit to sleep, so it misses the event and has to
    // catch up when it is activated.
    root->SetActive(false);
    TurnTo(false);
    EXPECT_EQ(root->Find("Panel")->AnchoredPosition(), Vec2(0, 100)) << "asleep while hidden";
    root->SetActive(true);
    EXPECT_EQ(root->Find("Panel")->AnchoredPosition(), Vec2(400, 0));
}

TEST_F(OrientationFitTest, AnElementWithALeftHandLayoutKeepsThePositionThatLayoutGave) {
    Put("Templates/Fit", R"({"children": [{"name": "Button", "pos": [300, 0], "landscape": {"pos": [500, 0]}}]})");
    Node* root = Build("Templates/Fit");
    ASSERT_NE(root, nullptr);
    Node* button = root->Find("Button");
    auto* hand = button->Add<Item_LeftHand>();
    // Set before the refresh below, which is when the left-hand layout moves the button.
    hand->LeftHandPosX = -300;
    client->Game->IsLeftHandSet = true;
    client->Event->Dispatch(ClientEvent::LeftHandRefresh);
    EXPECT_FLOAT_EQ(button->AnchoredPosition().x, -300);
    TurnTo(false);
    EXPECT_FLOAT_EQ(button->AnchoredPosition().x, 500);
    TurnTo(true);
    // Turning back, the left-hand event puts the button at -300 and the fit runs after it.
    // Restoring its base position would move the button to 300.
    EXPECT_FLOAT_EQ(button->AnchoredPosition().x, -300) << "the fit restores no portrait position over it";
}

TEST_F(OrientationFitTest, TheDisplaysButtonLabelsHideInLandscapeAndReturnInPortrait) {
    const int id = WindowId(WindowEnum::Main);
    ASSERT_NE(registry.Find(id), nullptr);
    ASSERT_NE(manager->Show(id), nullptr);
    Window_Main* hud = manager->Get<Window_Main>(id);
    Node* label = hud->Root().Find("Content/Bottom/Table/Hint/Button/Label");
    Node* table = hud->Root().Find("Content/Bottom/Table");
    ASSERT_TRUE(label && table);
    EXPECT_TRUE(label->ActiveSelf());
    // Measured before turning, so the last check compares with whatever size the template gives
    // and not with a fixed number.
    const Vec2 portraitSize = table->SizeDelta();
    TurnTo(false);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(table->SizeDelta(), Vec2(800, 140));
    TurnTo(true);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(table->SizeDelta(), portraitSize);
}
