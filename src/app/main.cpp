// The game: flags, the back-end, and the main loop.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/sdl/LaunchOptions.h"
#include "engine/sdl/SdlHost.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/ShowcaseWindow.h"
#include "engine/ui/WindowManager.h"
#include "app/GameStartup.h"
#include "app/GameScript.h"
#include "foundation/scene/ShowFPS.h"
#include "foundation/util/Random.h"
#include "table/GameManager.h"

#ifndef KL_VERSION
// Used only when the build defines no KL_VERSION of its own; --version prints it.
#define KL_VERSION "0.0.0"
#endif

namespace {

// Draws the frame-rate labels the meters want shown, looking for meters twice a second.
class FrameRateLabels {
public:
    void Draw(Engine::World& world, Engine::SdlRenderer& renderer) {
        // A scan walks the tree under every root, so it runs once in 30 frames and the meters
        // found are kept between scans. nextScan_ starts at 0, which makes the first call scan; a
        // scan at frame 120 puts the next one at 150.
        if (world.Clock().FrameCount() >= nextScan_) {
            nextScan_ = world.Clock().FrameCount() + 30;
            meters_.clear();
            for (Engine::Node* root : world.Roots())
                for (ShowFPS* m : root->GetAllInChildren<ShowFPS>()) meters_.emplace_back(m);
        }
        // A meter destroyed since the last scan tests false through its handle and is skipped, as
        // is one that has no label to show now.
        for (const auto& m : meters_)
            if (m)
                if (auto label = m->CurrentLabel())
                    renderer.DrawScreenText(label->text, label->fontSize, label->left, label->top, label->color);
    }

private:
    std::vector<Engine::Handle<ShowFPS>> meters_;
    uint64_t nextScan_ = 0;
};

std::filesystem::path DataFolder(const Engine::LaunchOptions& options) {
    if (options.dataDir) return *options.dataDir;
    return Engine::SdlPlatform::PrefPath("Klondike", "Klondike");
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const Engine::LaunchOptions options = Engine::LaunchOptions::Parse(argc, argv, error);
    // Checked before help and version, so a command line with an error in it returns 2 even if it
    // also asks for one of those.
    if (!error.empty()) {
        std::fprintf(stderr, "klondike: %s\nTry klondike --help.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(Engine::LaunchOptions::Usage("klondike").c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("klondike %s\n", KL_VERSION);
        return 0;
    }
    // Errors are always written; --log adds everything else, on the same stream, so the lines
    // keep their order.
    const bool wholeLog = options.log;
    // The flag is captured by value, so the sink does not lean on a local of main. It is installed
    // ahead of the host and the game, so their start-up messages pass through it too.
    Engine::Log::SetSink([wholeLog](Engine::Log::Level level, std::string_view line) {
        if (!wholeLog && level != Engine::Log::Level::Error) return;
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    });
    if (options.seed) Random::Seed(*options.seed);
    if (options.deal && !options.script) Engine::Log::Error("[App] --deal is read only with --script; it is ignored");

    Engine::SdlHost host;
    Engine::SdlHost::Options hostOptions;
    hostOptions.headless = options.headless;
    hostOptions.size = options.size;
    hostOptions.frames = options.frames;
    hostOptions.screenshot = options.screenshot;
    if (!host.Start(hostOptions)) return 1;

    const std::filesystem::path data = DataFolder(options);
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so only a set ec marks
    // a failure. An empty path is caught before the call and leaves ec clear, and the message then
    // carries no reason. Either way the run goes on, but without the settings setup below.
    if (data.empty() || (!std::filesystem::create_directories(data, ec) && ec)) {
        Engine::Log::Error("[App] The data folder cannot be made: " + data.string() + (ec ? ": " + ec.message() : ""));
    } else {
        Engine::Log::Info("[App] Data folder: " + data.string());
        Engine::StoredSettings::Setup(data);
    }

    const std::filesystem::path assets = Engine::SdlPlatform::BasePath() / "assets";
    if (options.script) {
        // The braces fill Options in the order of its declaration: script, data folder, deal, SDK
        // scenario, SDK trace. A path that was not given becomes an empty string.
        GameScript::Options run{*options.script, data, options.deal,
                                 options.sdkScenario ? options.sdkScenario->string() : "",
                                 options.sdkTrace ? options.sdkTrace->string() : ""};
        GameScript::Backend backend;
        backend.assets = assets;
        backend.attach = [&host](Engine::World& w) { host.Attach(w); };
        // A frame is drawn right before saving, so the picture shows the world as it stands at the
        // moment of the call.
        backend.screenshot = [&host](Engine::World& w, const std::filesystem::path& file) {
            host.DrawFrame(w);
            return host.SaveScreenshot(file);
        };
        return GameScript::Main(run, backend);
    }
    int frames = 0;
    {
        // Declared before the window manager and the game, so it is destroyed after them, as
        // GameStartup requires. The host sits outside this scope and outlives them all.
        Engine::World world;
        world.Assets().SetRootFolder(assets);
        host.Attach(world);

        // --showcase shows the toolkit's check scene, which the back-end's own tests read.
        Engine::WindowRegistry registry;
        std::unique_ptr<Engine::WindowManager> showcase;
        std::unique_ptr<GameStartup> game;
        if (options.showcase) {
            // The showcase does not go through GameStartup::Start, so the orientation fit has to
            // be connected here, before its window is shown.
            GameStartup::ConnectOrientationFit();
            Engine::ShowcaseWindow::Register(registry);
            showcase = std::make_unique<Engine::WindowManager>(world, registry);
            if (!showcase->Show(Engine::ShowcaseWindow::WindowId))
                Engine::Log::Error("[App] The start scene did not load from " + assets.string());
        } else {
            GameStartup::Options startup;
            startup.dataFolder = data;
            if (options.sdkScenario) startup.sdkScenario = options.sdkScenario->string();
            if (options.sdkTrace) startup.sdkTrace = options.sdkTrace->string();
            game = GameStartup::Start(world, startup);
        }

        FrameRateLabels labels;
        // A screenshot waits for the table to be dealt and at rest.
        const auto settled = [&game] { return !game || (game->Ready() && game->Table() && game->Table()->IsSettled()); };
        frames = host.Run(world, [&](Engine::SdlRenderer& r) { labels.Draw(world, r); }, settled);
    }
    Engine::Log::Info("[App] Ran " + std::to_string(frames) + " frames");
    return 0;
}
