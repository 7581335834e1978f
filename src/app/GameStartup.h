#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace Engine {
class World;
class WindowManager;
}  // namespace Engine
class Client;
class ComponentTipView;
class GameManager;
class GameWindowLoader;
class ScreenView_Main;
class SdkSetup;

// The game put together in one world: the SDK behind its bridge (the stand-in on the desktop),
// the sound, the loading backdrop, the interface with every built window, the client with its
// modules, and the main screen, whose first entry preloads the client and opens the start
// window; the start window runs the client's init and then hands over to the head-up display.
// The window, --headless, --script and the end-to-end tests all start this one composition, so
// a script plays what a player plays. Keep the object for the run; the world must outlive it.
class GameStartup {
public:
    struct Options {
        // The player's data folder: the saved state, the stand-in's own files.
        std::filesystem::path dataFolder;
        // The stand-in SDK's scenario (empty: the built-in one) and trace (empty: none).
        std::string sdkScenario;
        std::string sdkTrace;
        // A deal string to play instead of the saved game on the first entry to the table; one
        // that is no deal is logged and the saved game goes on.
        std::optional<std::string> deal;
    };

    static std::unique_ptr<GameStartup> Start(Engine::World& world, const Options& options);
    ~GameStartup();
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    Engine::WindowManager& Windows() { return *windows_; }
    Client* GetClient() const;
    GameManager* Table() const;
    SdkSetup& Sdk() { return *sdk_; }
    // The table has been dealt or rebuilt under the head-up display and takes input.
    bool Ready() const { return ready_; }
    // The save a quit makes, now.
    void Quit();
    // The table's blocks as claims on the running interface's input block, one owner for all.
    static void InstallTableBlocker();
    // The scene library's group fade on the toolkit's groups.
    static void ConnectGroupFade();
    // The scene library's orientation fit as the switch of the layout templates' overrides,
    // listening to the client's refresh events and reading the left-hand setting.
    static void ConnectOrientationFit();

private:
    GameStartup() = default;
    void ConnectTable(Engine::World& world);
    void ApplyDeal();

    std::unique_ptr<SdkSetup> sdk_;
    std::unique_ptr<Engine::WindowManager> windows_;
    std::unique_ptr<GameWindowLoader> loader_;
    std::unique_ptr<ComponentTipView> tips_;
    Engine::NodeHandle clientNode_;
    Engine::NodeHandle viewNode_;
    Engine::NodeHandle tableNode_;
    std::vector<Engine::Subscription> offerSubs_;
    std::optional<std::string> deal_;
    bool ready_ = false;
};
