#include <gtest/gtest.h>

#include <filesystem>

#include "TableShot.h"
#include "WonGameOverTable.h"
#include "engine/sdl/SdlHost.h"

namespace fs = std::filesystem;
using namespace Engine;

// The win window as a player sees it over the table at 1080 x 1920, drawn headless on the
// software renderer while the stars are still flying; kept as build/docs/win-window.png.
TEST(GameWinScreenshotTest, TheWinWindowOverTheTable) {
    SdlHost host;
    const SdlHost::Options options = TableShotOptions("win-window.png", 1080, 1920, 52);
    const fs::path file = *options.screenshot;
    ASSERT_TRUE(host.Start(options));

    bool shown = false;
    {
        WonGameOverTable won(host);
        shown = won.Win() != nullptr && won.Win()->IsOpen();
        host.Run(won.world);
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 1000u);
}
