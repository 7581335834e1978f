/*
 * Plays a script of actions against windowless game sessions and turns the outcome into an exit
 * code. Main launches a world with a session in it, and ScriptRunner then drives both through
 * ScriptHost in frames of fixed length. Quitting tears the two down, and relaunching builds new
 * ones over the same data folder.
 */
#include "app/TableScript.h"

#include <memory>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/ui/UiAssets.h"
#include "table/InputBlocker.h"
#include "table/ScriptRunner.h"

namespace {

class ScriptHost : public IScriptHost {
public:
    ScriptHost(const TableScript::Options& options, const TableScript::Backend& backend)
        : options_(options), backend_(backend) {}
    ~ScriptHost() override { Stop(); }

    bool Launch(bool withDeal) {
        world_ = std::make_unique<Engine::World>();
        world_->Assets().SetRootFolder(backend_.assets);
        if (backend_.attach) {
            backend_.attach(*world_);
        } else {
            Engine::UiAssets::RegisterHeadless(world_->Assets());
            Engine::ScreenInfo& screen = world_->Screen();
            screen.SetSize(1080, 1920);
            screen.SetOrientation(Engine::ScreenOrientation::Portrait);
            screen.SetCanvasSize(Engine::ScreenInfo::CanvasForScreen(1080, 1920, true));
        }
        // A block left by the run before belongs to a world that is gone.
        InputBlocker::Hide();
        GameSession::Options session;
        session.dataFolder = options_.dataFolder;
        if (withDeal) session.deal = options_.deal;
        session.sdkScenario = options_.sdkScenario;
        session.sdkTrace = options_.sdkTrace;
        session_ = GameSession::Start(*world_, session);
        // The limit counts game time, not wall time: a startLimit of 60 with a frameSeconds of
        // 0.25 allows 240 frames. The loop ends early once the session is ready.
        const int frames = static_cast<int>(backend_.startLimit / backend_.frameSeconds);
        for (int i = 0; i < frames && !session_->Ready(); ++i) Frame();
        if (!session_->Ready()) Engine::Log::Error("[Script] The game did not start");
        return session_->Ready();
    }

    void Stop() {
        // The session saves and goes while its world still exists, because its destructor destroys
        // nodes in that world. Afterwards both pointers are empty, so a second call, such as the
        // destructor's after Main has stopped the host, does nothing.
        if (session_) session_->Quit();
        session_.reset();
        world_.reset();
    }

    Engine::World* CurrentWorld() override { return world_.get(); }
    GameManager* Table() override { return session_ ? session_->Table() : nullptr; }
    void Frame() override {
        if (world_) world_->Tick(backend_.frameSeconds);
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
        // Only the first launch is given the deal; a relaunch goes on from what the quit in Stop
        // has saved.
        return Launch(false);
    }

private:
    TableScript::Options options_;
    TableScript::Backend backend_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace

int TableScript::Main(const Options& options, const Backend& backend) {
    Engine::StoredSettings::Setup(options.dataFolder);
    ScriptHost host(options, backend);
    if (!host.Launch(true)) return 1;
    ScriptRunner runner(host);
    // The table is asked for at each result, since a relaunch replaces it and after a quit there
    // is none.
    if (backend.observe)
        runner.OnResult = [&host, &backend](const ScriptRunner::Result& r) { backend.observe(r, host.Table()); };
    const bool ok = runner.RunFile(options.script);
    host.Stop();
    return ok ? 0 : 1;
}
