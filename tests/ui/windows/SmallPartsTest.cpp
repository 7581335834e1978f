/*
 * Exercises three small interface parts over the fixture's world: a fade that runs an action at
 * its darkest point, a finger drawn in place of the system cursor, and an ad mark whose sprite
 * depends on a config flag. Each test brings its part up and reads the result back from the part
 * itself, and the fade and cursor tests let the clock run in between. Frames are 0.05 s long,
 * which the fade's timing checks rely on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/SystemCursor.h"
#include "json/JObject.h"
#include "ui/windows/Component_Cursor.h"
#include "ui/windows/Component_FadeBG.h"
#include "ui/windows/Item_AdIcon.h"

using namespace Engine;

namespace {

struct SmallPartsTest : ::testing::Test, InterfaceFixture {
    void SetUp() override {
        Start();
        clock.SetFrameSeconds(0.05);
    }
};

}  // namespace

TEST_F(SmallPartsTest, TheFadeActsAtItsDarkestPointAndCloses) {
    int done = 0;
    float alphaAtDone = 0;
    Component_FadeBG::Show([&] {
        ++done;
        alphaAtDone = Component_FadeBG::Instance()->canvasGroup->Alpha();
    });
    Component_FadeBG* fade = Component_FadeBG::Instance();
    ASSERT_NE(fade, nullptr);
    // Nine frames of 0.05 s must not reach the darkest point and two more must pass it, so the
    // action has to run between 0.45 s and 0.55 s.
    Seconds(0.45);
    EXPECT_EQ(done, 0);
    Seconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(alphaAtDone, 1, 1e-4);
    Seconds(0.5);
    EXPECT_FALSE(fade->IsOpen());
    EXPECT_NEAR(fade->canvasGroup->Alpha(), 0, 1e-4);
}

TEST_F(SmallPartsTest, TheFingerFollowsThePointerInPlaceOfTheSystemCursor) {
    Component_Cursor::Show(2.0f, 10.0f);
    EXPECT_FALSE(SystemCursor::Visible());
    Component_Cursor* cursor = Component_Cursor::Instance();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->trmFinger->LocalScale().x, 2.0f);
    world->Pointer().MoveTo({900, 300});
    Seconds(1.0);
    const Vec3 at = cursor->trmFinger->WorldPosition();
    EXPECT_NEAR(at.x, 900, 1);
    EXPECT_NEAR(at.y, 300, 1);
    Component_Cursor::Hide();
    EXPECT_TRUE(SystemCursor::Visible());
    EXPECT_FALSE(cursor->IsOpen());
}

TEST_F(SmallPartsTest, TheAdMarkShowsTheLettersOnlyUnderTheAdPolicy) {
    Node& clientNode = world->CreateNode("Client");
    Client* client = clientNode.Add<Client>();
    client->SetModuleFactory([](Client& c) { c.AddModule(c.Config, std::make_unique<ConfigManager>()); });
    client->PreLoad();
    auto atlas = world->Assets().Load<SpriteAtlas>("atlas", "Atlas/Icon");
    ASSERT_TRUE(atlas);

    for (bool policy : {false, true}) {
        auto json = JObject::New();
        json->Set("ADPolicyEnable", policy);
        client->Config->MergeRuntimeConfig(json);
        ASSERT_EQ(client->Config->ADPolicyEnable(), policy);
        Node& icon = world->CreateNode("AdIcon");
        // The node stays inactive while its components are added, so its activation finds both the
        // starting sprite and the ad component in place.
        icon.SetActive(false);
        icon.Add<Image>()->SetSprite(atlas->Get("icon_video"));
        icon.Add<Item_AdIcon>();
        icon.SetActive(true);
        EXPECT_EQ(icon.Get<Image>()->GetSprite()->Name(), policy ? "ad_text" : "icon_video");
    }
}
