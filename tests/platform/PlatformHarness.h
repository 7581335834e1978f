#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/SdkSetup.h"
#include "client/Client.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "platform/standin/StandinSdk.h"

// A fresh data folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game's client with every module, started through the stand-in SDK as the desktop build
// starts it: a world stepped by a test clock, a set wall clock, the encrypted settings and the
// stand-in's files in a temporary data folder.
class PlatformHarness {
public:
    static constexpr int64_t StartUnix = 1718000000;  // 2024-06-10 06:13:20 UTC

    // scenario: JSON text over the default scenario; empty for the default itself. factory:
    // which modules the client makes; every module of the game when empty. dataFolder: an
    // earlier run's data folder to start on (a relaunch); a new one when empty.
    explicit PlatformHarness(std::string scenario = {}, Client::ModuleFactory factory = {},
                             std::filesystem::path dataFolder = {});
    ~PlatformHarness();

    Client& client() { return *client_; }
    Engine::World& world() { return *world_; }
    Engine::TestClock& clock() { return *clock_; }
    StandinSdk& sdk() { return setup_->Standin(); }
    // The player's data folder, inside a folder of the test's own (Root) so that a test can
    // see that nothing beside it is touched.
    const std::filesystem::path& Root() const { return root_.Path(); }
    std::filesystem::path DataFolder() const { return dataFolder_.empty() ? root_.Path() / "data" : dataFolder_; }
    std::filesystem::path TracePath() const { return root_.Path() / "trace.jsonl"; }

    // The client reads the tables built with the game instead of none.
    void UseShippedTables();
    // PreLoad, half a second of frames, then InitStart.
    void BeginStartUp();
    // BeginStartUp, then frames until start-up is done; false when it never was.
    bool StartUp(int maxFrames = 1200);
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200);

    // The trace as objects, and the calls of one method among them.
    std::vector<std::shared_ptr<JObject>> Trace();
    std::vector<std::shared_ptr<JObject>> Calls(std::string_view method);
    // One module's object of the saved document as the archive holds it on the disk now.
    std::shared_ptr<JObject> OnDisk(const std::string& module);

    std::vector<float> progress;
    int doneCalls = 0;

private:
    TempFolder root_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::TestClock> clock_;
    std::unique_ptr<SdkSetup> setup_;
    Client* client_ = nullptr;
    bool logWasEnabled_ = true;
};
