#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"

namespace Engine {
class World;
}
class Client;
class GameManager;
class SdkSetup;

// A run of the game's table without its windows: the stand-in SDK, the client with every
// module over the player's data folder, and the table, opened on the saved game (or on a deal
// given from outside). Scripted play and the table's end-to-end tests run on it. The world's
// assets must be set up, with the interface kinds registered, before Start; the world must
// outlive the session.
class GameSession {
public:
    struct Options {
        std::filesystem::path dataFolder;
        // A deal string to play instead of the saved game; one that is no deal is logged and
        // the saved game goes on.
        std::optional<std::string> deal;
        std::string sdkScenario;
        std::string sdkTrace;
    };

    static std::unique_ptr<GameSession> Start(Engine::World& world, const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Start-up has run and the table has been dealt or rebuilt.
    bool Ready() const { return ready_; }
    Client* GetClient() const;
    GameManager* Table() const;
    // The save a quit makes, now.
    void Quit();

private:
    GameSession() = default;
    void OpenTable(Engine::World& world);

    Options options_;
    std::unique_ptr<SdkSetup> sdk_;
    Engine::NodeHandle clientNode_;
    Engine::NodeHandle tableNode_;
    bool ready_ = false;
};
