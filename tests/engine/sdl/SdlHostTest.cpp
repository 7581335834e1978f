#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"

// Last: Xlib's macros (None, Status, True) would clash with what follows them.
#if __has_include(<X11/Xlib.h>)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#define KL_TEST_X11 1
#endif

using namespace Engine;

namespace {

namespace fs = std::filesystem;

struct QuitWatch : Behaviour {
    int quits = 0;
    int frames = 0;
    std::function<void(int)> onFrame;
    void OnApplicationQuit() override { ++quits; }
    void Update() override {
        if (onFrame) onFrame(++frames);
    }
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

TEST_F(SdlHostTest, AQuitOrAWindowClosedFromOutsideEndsTheRunWithTheQuitNotice) {
    for (const Uint8 windowEvent : {Uint8{0}, Uint8{SDL_WINDOWEVENT_CLOSE}}) {
        const char* what = windowEvent ? "the window closed" : "a quit";
        Headless h(600, std::nullopt);
        ASSERT_TRUE(h.world) << what;
        auto* watch = h.world->CreateNode("Watch").Add<QuitWatch>();
        // Pushed in the third frame's step: a frame with nothing to draw does not draw.
        watch->onFrame = [&](int frame) {
            if (frame != 3) return;
            SDL_Event e{};
            e.type = windowEvent ? SDL_WINDOWEVENT : SDL_QUIT;
            e.window.event = windowEvent;
            SDL_PushEvent(&e);
        };
        const int ran = h.host->Run(*h.world);
        EXPECT_EQ(ran, 3) << what;
        EXPECT_EQ(watch->quits, 1) << what << ": the quit notice is where the game saves";
    }
}

// A window destroyed by another program under a real X server: the run ends as a quit, with its
// notice, instead of Xlib ending the process on the errors the next frame raises. The window
// is made in a child process under a virtual display, since this process runs on the dummy
// driver.
TEST_F(SdlHostTest, AWindowDestroyedFromOutsideIsAQuitNotAnEnd) {
#ifndef KL_TEST_X11
    GTEST_SKIP() << "built without X11";
#else
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path mark = dir / "quit";
    const fs::path out = dir / "child.txt";
    const std::string command = "KL_QUIT_MARK=" + mark.string() +
                                " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                                "xvfb-run -a -s '-screen 0 800x600x24' " + fs::read_symlink("/proc/self/exe").string() +
                                " --gtest_also_run_disabled_tests --gtest_filter=SdlHostWindow.DISABLED_DestroyedFromOutside"
                                " >" + out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(mark)) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
#endif
}

#ifdef KL_TEST_X11
// The child of the test above, run under the virtual display.
TEST(SdlHostWindow, DISABLED_DestroyedFromOutside) {
    const char* mark = std::getenv("KL_QUIT_MARK");
    ASSERT_NE(mark, nullptr);
    SdlHost host;
    SdlHost::Options o;
    o.size = LaunchOptions::Size{200, 150};
    o.frames = 600;
    ASSERT_TRUE(host.Start(o));
    struct MarkOnQuit : Behaviour {
        std::string file;
        int frames = 0;
        std::function<void(int)> onFrame;
        void OnApplicationQuit() override { std::ofstream(file) << "quit"; }
        void Update() override {
            if (onFrame) onFrame(++frames);
        }
    };
    int ran = 0;
    {
        World world;
        world.Assets().SetRootFolder(KL_BINARY_DIR "/assets");
        host.Attach(world);
        auto* watch = world.CreateNode("Watch").Add<MarkOnQuit>();
        watch->file = mark;
        watch->onFrame = [&](int frame) {
            if (frame != 5) return;
            SDL_Window* window = SDL_GetWindowFromID(1);
            ASSERT_NE(window, nullptr);
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
            // Another client of the display, as a window manager or a tool would be.
            Display* other = XOpenDisplay(nullptr);
            ASSERT_NE(other, nullptr);
            XDestroyWindow(other, info.info.x11.window);
            XSync(other, False);
            XCloseDisplay(other);
        };
        ran = host.Run(world);
    }
    EXPECT_LT(ran, 600);
}
#endif

}  // namespace
