#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace Engine {
class World;
}
class SdkInbox;
class StandinFetch;
class StandinSdk;

// Puts the maker's SDK behind the bridge for a run on the desktop: the stand-in SDK with its
// scenario and trace, the inbox it answers into, and the scene node that drains it
// ("ZUVBridgeReceiver", kept across scene loads; with the back-key watcher on Android), and the
// fetch that brings the stand-in's cloud copies down. Make it
// before the client's PreLoad and keep it for the run; its end takes the SDK away again and
// writes the trace.
class SdkSetup {
public:
    struct Options {
        // --sdk-scenario: empty for the built-in scenario.
        std::string scenarioPath;
        // --sdk-trace: empty for no trace file.
        std::string tracePath;
        // The player's data folder: the stand-in keeps its owned items and cloud files there.
        std::filesystem::path dataFolder;
    };

    static std::unique_ptr<SdkSetup> Start(Engine::World& world, const Options& options);
    ~SdkSetup();
    SdkSetup(const SdkSetup&) = delete;
    SdkSetup& operator=(const SdkSetup&) = delete;

    StandinSdk& Standin() { return *standin_; }
    SdkInbox& Inbox() { return *inbox_; }

private:
    SdkSetup() = default;

    std::unique_ptr<SdkInbox> inbox_;
    std::unique_ptr<StandinSdk> standin_;
    std::unique_ptr<StandinFetch> fetch_;
    Engine::NodeHandle node_;
};
