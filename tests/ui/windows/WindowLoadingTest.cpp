#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/ClientModules.h"
#include "app/SdkSetup.h"
#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "foundation/security/AESKey.h"
#include "foundation/util/WallClock.h"
#include "progress/ItemType.h"
#include "progress/ThemeManager.h"
#include "ui/windows/Window_Loading.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

// The whole client over the built tables, with the stand-in SDK, started on the test clock.
struct WindowLoadingTest : ::testing::Test {
    fs::path data;
    std::unique_ptr<World> world;
    std::unique_ptr<TestClock> clock;
    std::unique_ptr<SdkSetup> sdk;
    Client* client = nullptr;
    Window_Loading* loading = nullptr;
    bool logWas = true;

    void SetUp() override {
        logWas = Log::IsEnabled();
        std::string pattern = (fs::temp_directory_path() / "kl-loading-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data = pattern;
        const fs::path assets = fs::path(KL_BINARY_DIR) / "assets";
        WallClock::Set(1718000000);
        StoredSettings::Setup(data);
        AESKey::Setup(assets, data);
        world = std::make_unique<World>();
        world->Assets().SetRootFolder(assets);
        UiAssets::RegisterHeadless(world->Assets());
        clock = std::make_unique<TestClock>(*world);
        SdkSetup::Options options;
        options.dataFolder = data;
        sdk = SdkSetup::Start(*world, options);
        loading = Window_Loading::Create(*world);
        ASSERT_NE(loading, nullptr);
        client = world->CreateNode("Client").Add<Client>();
        client->SetDataFolder(data);
        ClientModules::Install(*client);
        client->PreLoad();
        bool done = false;
        client->InitStart([&] { done = true; }, nullptr);
        for (int i = 0; i < 1200 && !done; ++i) clock->Step();
        ASSERT_TRUE(done);
    }
    void TearDown() override {
        world.reset();
        sdk.reset();
        StoredSettings::Setup({});
        WallClock::UseSystemClock();
        Log::SetEnabled(logWas);
        fs::remove_all(data);
    }
    Image& Backdrop() { return *loading->imgBackdrop; }
    Image& Show() { return *loading->imgShow; }
    SpriteRef Selected() { return client->Theme->GetSelected(ItemType::ThemeBackDrop)->GetIcon(); }
};

}  // namespace

TEST_F(WindowLoadingTest, TakesTheSelectedBackdropAtOnceAndListensOnce) {
    ASSERT_NE(Selected(), nullptr);
    loading->InitBackdrop();
    loading->InitBackdrop();
    EXPECT_EQ(Backdrop().GetSprite(), Selected());
    EXPECT_FALSE(Show().GetNode().ActiveSelf());
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::BackdropRefresh), 1u);
}

TEST_F(WindowLoadingTest, AChangeFadesInOverTwoSecondsAndTheSameBackdropDoesNothing) {
    loading->InitBackdrop();
    client->Event->Dispatch(ClientEvent::BackdropRefresh);
    clock->Advance(0.5);
    EXPECT_FALSE(Show().GetNode().ActiveSelf()) << "the backdrop already shown causes no fade";

    // Another picture showing, as after a change the player made.
    const SpriteRef before = Backdrop().GetSprite();
    Show().SetSprite(nullptr);
    Backdrop().SetSprite(nullptr);
    client->Event->Dispatch(ClientEvent::BackdropRefresh, {false});
    EXPECT_TRUE(Show().GetNode().ActiveSelf());
    EXPECT_EQ(Show().GetSprite(), Selected());
    clock->Advance(1.0);
    EXPECT_GT(Show().GetColor().a, 0.2f);
    EXPECT_LT(Show().GetColor().a, 0.95f);
    EXPECT_EQ(Backdrop().GetSprite(), nullptr) << "the old picture stays under the fade";
    clock->Advance(1.1);
    EXPECT_FALSE(Show().GetNode().ActiveSelf());
    EXPECT_EQ(Backdrop().GetSprite(), before);
}
