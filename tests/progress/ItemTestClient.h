#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "json/JObject.h"

class BagManager;
class SdkSetup;
class ThemeManager;

// The fixture tables (tests/progress/fixtures/items/data) built once into a database, and an
// asset folder with the game's configuration and the fixture card-face sets.
class ItemFixtures {
public:
    static const ItemFixtures& Get();
    ~ItemFixtures();
    std::filesystem::path root;
    std::filesystem::path dataBase;
    std::filesystem::path assets;
};

// A world with a client and all of the game's modules over the fixture tables (or the shipped
// ones), the stand-in SDK with its trace in memory, an archive kept in memory, and a set wall
// clock. Restarting is making a new one over the saved text.
class ItemTestClient {
public:
    static constexpr int64_t StartUnix = 1718000000;  // 2024-06-10 06:13:20 UTC

    // Fixtures: the item fixtures' tables and assets; Shipped: the game's own configuration
    // and the built tables.
    enum class Tables { Fixtures, Shipped };

    // saved: the archive's main copy at start ("" for a first run).
    explicit ItemTestClient(std::string saved = "", Tables tables = Tables::Fixtures);
    ~ItemTestClient();

    bool StartUp(int maxFrames = 1200);

    Client& client() { return *client_; }
    Engine::World& world() { return *world_; }
    Engine::TestClock& clock() { return *clock_; }
    BagManager& Bag();
    ThemeManager& Theme();

    // The archive's main copy as the last write left it, and its module object.
    const std::string& Saved() const { return saved_; }
    JObjectPtr SavedModule(const std::string& name) const;
    int writes = 0;

    // The parameters of every analytics event of that name the SDK was handed, in order.
    std::vector<JObjectPtr> Reports(const std::string& eventName);
    // The values of one user property, in order.
    std::vector<JTokenPtr> UserProperties(const std::string& key);
    // How often the SDK method was called.
    size_t Calls(const std::string& method);

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::TestClock> clock_;
    std::unique_ptr<SdkSetup> sdk_;
    Client* client_ = nullptr;
    std::string saved_;
    bool logWasEnabled_ = true;
    int doneCalls_ = 0;
};
