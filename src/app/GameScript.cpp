/*
 * Runs a text script against the real game without a player, and turns the outcome into an exit
 * code. Main checks the script, sets up the stored settings and the calendar, launches a world
 * with the game in it, and lets a ScriptRunner drive both through the host. Time moves only
 * through the host's Frame, which ticks the world and pushes the calendar forward by the same
 * amount. The script can quit and relaunch the game within one run, so the host's world and game
 * may be null between commands.
 */
#include "app/GameScript.h"

#include <cstdio>
#include <memory>

#include "app/GameStartup.h"
#include "app/SdkSetup.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/WindowManager.h"
#include "foundation/util/WallClock.h"
#include "json/JsonText.h"
#include "platform/standin/StandinSdk.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/WindowInfo.h"

namespace {

// A script is UTF-8 text: no NUL byte and no broken sequence.
bool IsText(std::string_view bytes) {
    // Steps by the length of each decoded character, so a two-byte character moves i by 2. An
    // empty file passes, as the loop never runs.
    for (size_t i = 0; i < bytes.size();) {
        uint32_t codePoint = 0;
        size_t length = 0;
        if (!JsonText::DecodeUtf8(bytes, i, codePoint, length) || codePoint == 0) return false;
        i += length;
    }
    return true;
}

// Owns the world and the game running in it. Options and backend are kept as copies, because
// Relaunch builds both again from them.
class ScriptHost : public IScriptHost {
public:
    ScriptHost(const GameScript::Options& options, const GameScript::Backend& backend)
        : options_(options), backend_(backend) {}
    ~ScriptHost() override { Stop(); }

    bool Launch(bool withDeal) {
        world_ = std::make_unique<Engine::World>();
        world_->Assets().SetRootFolder(backend_.assets);
        // A backend with attach sets up the world itself, screen included; otherwise the assets
        // are registered headless with an upright 1080 by 1920 screen.
        if (backend_.attach) {
            backend_.attach(*world_);
        } else {
            Engine::UiAssets::RegisterHeadless(world_->Assets());
            Engine::ScreenInfo& screen = world_->Screen();
            screen.SetSize(1080, 1920);
            screen.SetOrientation(Engine::ScreenOrientation::Portrait);
            screen.SetCanvasSize(Engine::ScreenInfo::CanvasForScreen(1080, 1920, true));
        }
        GameStartup::Options startup;
        startup.dataFolder = options_.dataFolder;
        // The chosen deal is used for the first launch only. Relaunch passes false, so the game
        // comes back from its data folder with no deal forced on it.
        if (withDeal) startup.deal = options_.deal;
        startup.sdkScenario = options_.sdkScenario;
        startup.sdkTrace = options_.sdkTrace;
        game_ = GameStartup::Start(*world_, startup);
        // Turns the time limit into a number of frames: a limit of 10 seconds at 0.5 per frame
        // allows 20. These frames go through Frame, so the calendar moves during start-up too.
        const int frames = static_cast<int>(backend_.startLimit / backend_.frameSeconds);
        for (int i = 0; i < frames && !game_->Ready(); ++i) Frame();
        if (!game_->Ready()) {
            const std::string covering = CoveringWindow();
            Engine::Log::Error("[Script] The game did not start" +
                               (covering.empty() ? std::string() : ": window " + covering + " is open"));
        }
        return game_->Ready();
    }

    void Stop() {
        // The game quits and is destroyed before the world it was started on. The null checks and
        // resets let Stop run again, as it does when Main stops the host and the destructor
        // follows.
        if (game_) game_->Quit();
        game_.reset();
        world_.reset();
    }

    Engine::World* CurrentWorld() override { return world_.get(); }
    GameManager* Table() override { return game_ ? game_->Table() : nullptr; }
    Engine::WindowManager* Windows() override { return game_ ? &game_->Windows() : nullptr; }
    std::string CoveringWindow() override {
        Engine::WindowManager* windows = Windows();
        if (!windows) return {};
        // Newest first: the window a player would see on top.
        for (auto it = WindowInfo::All().rbegin(); it != WindowInfo::All().rend(); ++it)
            if (it->id != WindowEnum::Main && windows->IsOpen(it->Id()))
                return std::to_string(it->Id()) + " " + std::string(it->className);
        return {};
    }
    void Frame() override {
        if (!world_) return;
        world_->Tick(backend_.frameSeconds);
        // The calendar moves with the game's frames, so a script's "wait" reaches the next day.
        pendingWall_ += backend_.frameSeconds;
        if (pendingWall_ >= 1) {
            const auto whole = static_cast<int64_t>(pendingWall_);
            WallClock::Advance(whole);
            pendingWall_ -= static_cast<double>(whole);
        }
    }
    double FrameSeconds() const override { return backend_.frameSeconds; }
    bool Screenshot(const std::filesystem::path& file) override {
        if (!world_ || !backend_.screenshot) {
            Engine::Log::Error("[Script] No screenshots in this run: " + file.string());
            return false;
        }
        return backend_.screenshot(*world_, file);
    }
    void Quit() override { Stop(); }
    bool Relaunch() override {
        Stop();
        return Launch(false);
    }
    void SetPaused(bool paused) override {
        if (world_) world_->ApplicationPause(paused);
    }
    bool SetNetwork(bool on) override {
        if (!game_) return false;
        game_->Sdk().Standin().SetNetwork(on);
        return true;
    }

private:
    GameScript::Options options_;
    GameScript::Backend backend_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<GameStartup> game_;
    double pendingWall_ = 0;
};

// The scripted run owns the calendar while it lasts and hands it back to the system after.
class WallClockRun {
public:
    // Takes the clock over only if nobody has set it yet, starting from the current second. A
    // clock set beforehand keeps its value here and is not handed back at the end.
    WallClockRun() : owned_(!WallClock::IsSet()) {
        if (owned_) WallClock::Set(WallClock::UnixSeconds());
    }
    ~WallClockRun() {
        if (owned_) WallClock::UseSystemClock();
    }
    // A copy would give the clock back to the system when it was destroyed, while the run still
    // needed it.
    WallClockRun(const WallClockRun&) = delete;
    WallClockRun& operator=(const WallClockRun&) = delete;

private:
    bool owned_;
};

}  // namespace

int GameScript::Main(const Options& options, const Backend& backend) {
    const std::optional<std::string> text = Engine::AtomicFile::ReadAllText(options.script);
    if (!text) {
        std::fprintf(stderr, "script: cannot read %s\n", options.script.string().c_str());
        // Exit code 2 means the script could not be used, 1 that the game did not start or the
        // script failed, and 0 that it passed.
        return 2;
    }
    if (!IsText(*text)) {
        std::fprintf(stderr, "script: %s is not a text file\n", options.script.string().c_str());
        return 2;
    }
    Engine::StoredSettings::Setup(options.dataFolder);
    // Declared before the host, so it is destroyed after it and the calendar is still the script's
    // own while the game shuts down.
    WallClockRun clock;
    ScriptHost host(options, backend);
    if (!host.Launch(true)) {
        std::fprintf(stderr, "script: the game did not start\n");
        return 1;
    }
    ScriptRunner runner(host);
    // The table is fetched anew for each result and is null if the script has quit the game by
    // then.
    if (backend.observe)
        runner.OnResult = [&host, &backend](const ScriptRunner::Result& r) { backend.observe(r, host.Table()); };
    const bool ok = runner.RunText(*text);
    // The game is stopped before the summary is printed, so the summary comes after whatever the
    // shutdown writes; the runner keeps its results without a running game.
    host.Stop();
    std::printf("%s\n", runner.Summary().c_str());
    std::fflush(stdout);
    return ok ? 0 : 1;
}
