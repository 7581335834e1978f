/*
 * Draws the main display over the table in portrait, landscape and left-handed form and keeps each
 * picture as a PNG. `Draw` sets the global HUD actions, fills the game's data, opens the window
 * and gives its item buttons their stacks, then runs 40 frames. The data is set before the window
 * opens, so the display finds it there from its first frame. The HUD actions are shared by the
 * whole process and go back to their defaults after the world is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TableShot.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "client/ItemData.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "progress/GameDataManager.h"
#include "progress/ItemStack.h"
#include "ui/windows/HudActions.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_Main.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

struct Shot {
    const char* file;
    int width, height;
    bool leftHand;
};

// The display over the table's backdrop at one screen shape and hand, drawn headless on the
// software renderer after its motions have settled; kept under build/docs.
void Draw(const Shot& shot) {
    SdlHost host;
    const SdlHost::Options options = TableShotOptions(shot.file, shot.width, shot.height, 40);
    const fs::path file = *options.screenshot;
    ASSERT_TRUE(host.Start(options));

    HudActions::Current() = HudActions::Defaults();
    // Does nothing, so the display can ask for the game to continue although no game is running
    // here.
    HudActions::Current().ContinueGame = [] {};
    HudActions::Current().IsTaskUnlocked = [] { return true; };
    HudActions::Current().HasTaskCollectable = [] { return true; };
    ItemData magicRow;
    magicRow.Id = 3001;
    ItemData shuffleRow;
    shuffleRow.Id = 3002;
    // One stack is made with 3 and the other with 0, so a single picture shows both kinds of
    // button.
    auto magic = std::make_shared<ItemStack>(magicRow, 3);
    auto shuffle = std::make_shared<ItemStack>(shuffleRow, 0);
    bool shown = false;
    {
        World world;
        AttachTable(host, world);

        Client* client = world.CreateNode("Client").Add<Client>();
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.Event, std::make_unique<EventManager>());
            c.AddModule(c.Game, std::make_unique<GameDataManager>());
        });
        client->PreLoad();
        // Reached through the client, so this has to follow `PreLoad`. The timer of 125 seconds is
        // 2 minutes 5 seconds.
        client->Game->IsLeftHandSet = shot.leftHand;
        client->Game->Score = 655;
        client->Game->Timer = 125;
        client->Game->Move = 48;

        WindowRegistry registry;
        registry.Register<Window_Main>(WindowId(WindowEnum::Main), Window_Main::Path);
        WindowManager windows(world, std::move(registry));
        auto* hud = static_cast<Window_Main*>(windows.Show(WindowId(WindowEnum::Main)));
        ASSERT_NE(hud, nullptr);
        shown = hud->IsOpen();
        // Handed to each item as its callback, so that a change in an item's state is committed to
        // the window that owns the props.
        auto commit = [hud] { hud->CommitProps(); };
        auto& p = hud->props;
        // The right and left buttons share one stack, so the loop need not know which side the
        // chosen hand shows.
        for (auto* item : {&p.itemMagicRight, &p.itemMagicLeft})
            item->Item().Set(magic, commit, {}, item->BoundNode());
        for (auto* item : {&p.itemShuffleRight, &p.itemShuffleLeft})
            item->Item().Set(shuffle, commit, {}, item->BoundNode());
        // Messages go to the window by its id, so it is sent only once the window is open.
        windows.Send(WindowId(WindowEnum::Main), Msg_Window_Main::Make(Window_Main_MsgEnum::AutoComplete));
        host.Run(world);
    }
    HudActions::Current() = HudActions::Defaults();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 1000u);
}

}  // namespace

TEST(WindowMainScreenshotTest, Portrait) { Draw({"hud-portrait.png", 1080, 1920, false}); }
TEST(WindowMainScreenshotTest, Landscape) { Draw({"hud-landscape.png", 1920, 1080, false}); }
// Same size as the portrait case, so only the hand differs between the two pictures.
TEST(WindowMainScreenshotTest, LeftHanded) { Draw({"hud-lefthand.png", 1080, 1920, true}); }
