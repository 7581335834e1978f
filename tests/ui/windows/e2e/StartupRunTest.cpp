#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameStartup.h"
#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/WindowManager.h"
#include "ui/windows/Window_Start.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

size_t Find(const LogCapture& log, std::string_view text) {
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return std::string::npos;
}

}  // namespace

// The start-up as a player sees it: the start window over the loading backdrop, the client's
// whole start-up chain behind it with the bar following, then the window's close once its
// minimum time is over (ads are on and no splash ad ends here, so it stays at least a second
// after the client is done).
TEST(StartupRunTest, TheStartWindowShowsTheClientsStartUpAndClosesAfterItsMinimumTime) {
    std::string pattern = (fs::temp_directory_path() / "kl-startup-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path data = pattern;
    StoredSettings::Setup(data);

    SdlHost host;
    SdlHost::Options options;
    options.headless = true;
    options.size = LaunchOptions::Size{540, 960};
    options.frames = 900;
    ASSERT_TRUE(host.Start(options));

    LogCapture log;
    int frame = 0;
    int initEnd = -1;
    int closed = -1;
    bool openAtInitEnd = false;
    float fillAtClose = 0;
    {
        World world;
        world.Assets().SetRootFolder(fs::path(KL_BINARY_DIR) / "assets");
        host.Attach(world);
        GameStartup::Options startup;
        startup.dataFolder = data;
        // No splash ad, whose end would close the window before its bar is full.
        startup.sdkScenario = (data / "scenario.json").string();
        std::ofstream(startup.sdkScenario) << R"({"Ads": {"Splash": null}})";
        auto game = GameStartup::Start(world, startup);
        host.Run(world, [&](SdlRenderer&) {
            ++frame;
            auto* start = game->Windows().Get<Window_Start>(1000);
            if (!start) return;
            if (initEnd < 0 && Client::IsInited()) {
                initEnd = frame;
                openAtInitEnd = start->IsOpen();
            }
            if (closed < 0 && start->isDoClose) {
                closed = frame;
                fillAtClose = start->Root().Find("Progress")->Get<Image>()->FillAmount();
            }
        });
    }
    StoredSettings::Setup({});
    fs::remove_all(data);

    for (const char* line : {"[Client] Init Start", "[Client] Init Resource", "[Client] Load Resource Start",
                             "[Client] Load Resource End", "[Client] Init End", "[UI] Start window closed"})
        EXPECT_NE(Find(log, line), std::string::npos) << line;
    EXPECT_LT(Find(log, "[Client] Init End"), Find(log, "[UI] Start window closed"));
    ASSERT_GT(initEnd, 0);
    EXPECT_TRUE(openAtInitEnd) << "the window waits out its minimum time";
    EXPECT_FLOAT_EQ(fillAtClose, 1.0f) << "the bar fills before the window goes";
    ASSERT_GT(closed, 0) << "closed within 15 s";
    EXPECT_GE(closed - initEnd, 60) << "at least a second after the client is done";
}
