#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

struct QuitWatch : Behaviour {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

fs::path TempDir() { return fs::temp_directory_path() / ("kl_sdlhost_" + std::to_string(::getpid())); }

// A headless host on a small surface around an empty world; the world goes before the host.
struct Headless {
    std::unique_ptr<SdlHost> host = std::make_unique<SdlHost>();
    std::unique_ptr<World> world;

    Headless(std::optional<int> frames, std::optional<fs::path> screenshot) {
        SdlHost::Options o;
        o.headless = true;
        o.size = LaunchOptions::Size{64, 48};
        o.frames = frames;
        o.screenshot = std::move(screenshot);
        if (!host->Start(o)) return;
        world = std::make_unique<World>();
        world->Assets().SetRootFolder(KL_BINARY_DIR "/assets");
        host->Attach(*world);
    }
    ~Headless() {
        world.reset();
        host.reset();
    }
    int Frame() const { return static_cast<int>(world->Clock().FrameCount()); }
};

struct SdlHostTest : ::testing::Test {
    fs::path dir = TempDir();
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

TEST_F(SdlHostTest, AScreenshotWaitsUntilTheSceneHasSettled) {
    struct Case {
        bool screenshot;
        int settlesAt;  // the first frame count at which the scene is at rest
        int ran;
    };
    for (const Case c : {Case{true, 40, 40}, Case{true, 0, 5}, Case{false, 40, 5}}) {
        const std::string what = std::string(c.screenshot ? "picture" : "no picture") + ", settles at " + std::to_string(c.settlesAt);
        const fs::path shot = dir / ("shot" + std::to_string(c.settlesAt) + (c.screenshot ? "p" : "") + ".png");
        Headless h(5, c.screenshot ? std::optional<fs::path>(shot) : std::nullopt);
        ASSERT_TRUE(h.world) << what;
        int asked = 0;
        const int ran = h.host->Run(*h.world, {}, [&] {
            ++asked;
            return h.Frame() >= c.settlesAt;
        });
        EXPECT_EQ(ran, c.ran) << what;
        EXPECT_EQ(fs::exists(shot), c.screenshot) << what;
        if (!c.screenshot) {
            EXPECT_EQ(asked, 0) << "a run without a picture keeps its frame count";
        }
    }
}

TEST_F(SdlHostTest, AScreenshotOfASceneThatNeverSettlesIsTakenAfterTheWaitWithOneLine) {
    const fs::path shot = dir / "restless.png";
    Headless h(5, shot);
    ASSERT_TRUE(h.world);
    LogCapture log;
    const int ran = h.host->Run(*h.world, {}, [] { return false; });
    EXPECT_EQ(ran, 5 + SdlHost::SettleFrameLimit);
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(log.Count("had not settled"), 1u);
}

}  // namespace
