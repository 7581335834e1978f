#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TableShot.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_GameWin.h"

namespace fs = std::filesystem;
using namespace Engine;

// The win window as a player sees it over the table at 1080 x 1920, drawn headless on the
// software renderer while the stars are still flying; kept as build/docs/win-window.png.
TEST(GameWinScreenshotTest, TheWinWindowOverTheTable) {
    SdlHost host;
    const SdlHost::Options options = TableShotOptions("win-window.png", 1080, 1920, 52);
    const fs::path file = *options.screenshot;
    ASSERT_TRUE(host.Start(options));

    GameDataManager game;
    game.Stats = std::make_unique<GameStatistics>();
    game.Stats->AddScore(game.Mode, game.IsOneCardSet, 655);
    GameFlowHooks::Current().Game = [&game] { return &game; };
    bool shown = false;
    {
        World world;
        AttachTable(host, world);

        WindowRegistry registry;
        registry.Register<Window_GameWin>(WindowId(WindowEnum::GameWin), Window_GameWin::Path);
        WindowManager windows(world, std::move(registry));
        game.Timer = 125;
        game.Score = 540;
        game.Move = 112;
        game.OnGameWin();
        auto* win = windows.Get<Window_GameWin>(WindowId(WindowEnum::GameWin));
        shown = win != nullptr && win->IsOpen();
        host.Run(world);
    }
    GameFlowHooks::Current() = GameFlowHooks::Defaults();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 1000u);
}
