/*
 * Draws the award window and the message box over the table without a display and keeps each
 * picture as a PNG. Each case starts a host, builds a world on it, opens its windows, runs a fixed
 * number of frames and then checks the file. The world lives in an inner block, so it is gone
 * before the host, and the results checked afterwards are copied out of it. The pictures are not
 * compared with a reference; the tests check open windows, cell counts and a file of plausible
 * size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TableShot.h"
#include "client/Client.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "progress/IconManager.h"
#include "progress/ItemId.h"
#include "progress/ItemManager.h"
#include "progress/Msg_Window_GameWin.h"
#include "progress/RewardItem.h"
#include "ui/windows/Msg_Window_AwardShow.h"
#include "ui/windows/Msg_Window_CommonTip.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_AwardShow.h"
#include "ui/windows/Window_CommonTip.h"
#include "ui/windows/Window_GameWin.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

// The item and icon tables of the built game, so that the cells show the real icons.
void AttachItems(World& world) {
    Client* client = world.CreateNode("Client").Add<Client>();
    client->SetModuleFactory([](Client& c) {
        c.AddModule(c.Item, std::make_unique<ItemManager>());
        c.AddModule(c.Icon, std::make_unique<IconManager>());
    });
    // The modules are used right after `PreLoad`, and their tables are loaded directly with empty
    // callbacks, so the client's full start-up is not needed.
    client->PreLoad();
    client->Item->InitData([] {});
    client->Icon->InitData([] {});
}

// Builds a new registry on each call, because every `WindowManager` here takes its own.
WindowRegistry Windows() {
    WindowRegistry registry;
    registry.Register<Window_AwardShow>(WindowId(WindowEnum::AwardShow), Window_AwardShow::Path);
    registry.Register<Window_CommonTip>(WindowId(WindowEnum::CommonTip), Window_CommonTip::Path);
    registry.Register<Window_GameWin>(WindowId(WindowEnum::GameWin), Window_GameWin::Path);
    return registry;
}

struct AwardShot {
    const char* file;
    int width, height;
    const char* title;
    std::vector<std::pair<int, int>> items;  // id, amount
};

// The award window as a player sees it over the table, once its cells have popped in; kept
// under build/docs.
void Draw(const AwardShot& shot) {
    SdlHost host;
    const SdlHost::Options options = TableShotOptions(shot.file, shot.width, shot.height, 60);
    // Kept for the checks after the run. `TableShotOptions` has already removed an older file of
    // this name, so finding one later proves that this run wrote it.
    const fs::path file = *options.screenshot;
    // A failed start leaves `Draw` here, before a world is attached to the host.
    ASSERT_TRUE(host.Start(options));
    bool shown = false;
    size_t cells = 0;
    {
        World world;
        // Sets the asset root folder, so it must come before the item and icon tables are loaded.
        AttachTable(host, world);
        AttachItems(world);
        WindowManager windows(world, Windows());
        auto msg = std::make_shared<Msg_Window_AwardShow>();
        for (auto [id, amount] : shot.items) msg->ItemInfos.push_back(std::make_shared<RewardItem>(static_cast<ItemId>(id), amount));
        msg->Title = shot.title;
        Window_AwardShow::Show(windows, msg);
        auto* award = windows.Get<Window_AwardShow>(WindowId(WindowEnum::AwardShow));
        shown = award != nullptr && award->IsOpen();
        host.Run(world);
        // Counted after the frames have run and while the window manager still lives. A missing
        // window leaves 0, which fails the count check instead of crashing.
        if (award) cells = award->ActiveCells().size();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(cells, shot.items.size());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 1000u);
}

}  // namespace

TEST(AwardShowScreenshotTest, OneItem) { Draw({"award-1.png", 1080, 1920, "", {{5001, 1}}}); }

TEST(AwardShowScreenshotTest, ThreeItems) {
    Draw({"award-3.png", 1080, 1920, "DAILY GIFT", {{3001, 3}, {3002, 2}, {1001, 100}}});
}

TEST(AwardShowScreenshotTest, SixItems) {
    Draw({"award-6.png", 1080, 1920, "DAILY TASK", {{1001, 500}, {3001, 5}, {3002, 5}, {6002, 1}, {7002, 1}, {8002, 1}}});
}

// The same six items as in the portrait case, so the two pictures differ in screen shape and title
// only.
TEST(AwardShowScreenshotTest, SixItemsLandscape) {
    Draw({"award-landscape.png", 1920, 1080, "DAILY CHALLENGE",
          {{1001, 500}, {3001, 5}, {3002, 5}, {6002, 1}, {7002, 1}, {8002, 1}}});
}

// The message box over the win window, both slid in, at 1080 x 1920; kept as
// build/docs/message-box.png.
TEST(AwardShowScreenshotTest, MessageBoxOverTheWinWindow) {
    SdlHost host;
    const SdlHost::Options options = TableShotOptions("message-box.png", 1080, 1920, 60);
    const fs::path file = *options.screenshot;
    ASSERT_TRUE(host.Start(options));
    bool shown = false;
    {
        World world;
        AttachTable(host, world);
        WindowManager windows(world, Windows());
        auto win = std::make_shared<Msg_Window_GameWin>();
        win->BtnInfo = "NEW GAME";
        windows.Show(WindowId(WindowEnum::GameWin), win);
        auto box = std::make_shared<Msg_Window_CommonTip>();
        box->Info = "Start a new game with the selected settings?";
        // Shown second, since it has to lie over the win window in the picture.
        windows.Show(WindowId(WindowEnum::CommonTip), box);
        // Both must be open at the same time, so a message box that closed the window below it
        // would fail here.
        shown = windows.IsOpen(WindowId(WindowEnum::GameWin)) && windows.IsOpen(WindowId(WindowEnum::CommonTip));
        host.Run(world);
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 1000u);
}
