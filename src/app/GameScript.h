#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "table/ScriptRunner.h"

namespace Engine {
class World;
}
class GameManager;

// `--script FILE` (with `--deal STRING`): the whole game, as GameStartup composes it for a
// player, run from a script of actions (see ScriptRunner), for tests and for anyone checking
// the game from outside. Each launch is a new world over the same data folder, so "relaunch" is
// a real quit and a real start; frames have a fixed length, so a script runs as fast as the
// machine allows, and the wall clock the game reads moves on with them.
class GameScript {
public:
    struct Options {
        std::filesystem::path script;
        std::filesystem::path dataFolder;
        std::optional<std::string> deal;
        std::string sdkScenario;
        std::string sdkTrace;
    };

    // What the back-end does for a scripted run. Without attach a world gets the headless
    // interface assets and a 1080 x 1920 portrait screen; without screenshot none can be taken.
    struct Backend {
        std::filesystem::path assets;
        std::function<void(Engine::World& world)> attach;
        std::function<bool(Engine::World& world, const std::filesystem::path& file)> screenshot;
        double frameSeconds = 1.0 / 60.0;
        // The longest a start may take before the run gives up.
        double startLimit = 60;
        // Called after every action with its outcome and the table as it stands then.
        std::function<void(const ScriptRunner::Result& result, GameManager* table)> observe;
    };

    // 0 when every action of the script ran and succeeded; 1 when the game did not start, a
    // line was no action or an action failed; 2 when the script cannot be read or is no text.
    // The run's summary line goes to standard output whatever the log switch.
    static int Main(const Options& options, const Backend& backend);
};
