/*
 * Builds and tears down the surroundings the item tests run in. The fixture assets and database
 * are made once per process, and each client then gets its own data folder, world, SDK and clock
 * on top of them. The archive, wall clock, log switch and stored settings are process-wide, so the
 * constructor redirects them and the destructor puts them back; only one client may live at a
 * time. Tests call StartUp first, then read the modules, the saved text or the SDK trace.
 */
#include "ItemTestClient.h"
#include "MemoryArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <type_traits>

#include "app/ClientModules.h"
#include "app/SdkSetup.h"
#include "dbbuild/DbBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "engine/ui/UiAssets.h"
#include "json/JArray.h"
#include "foundation/security/AESKey.h"
#include "foundation/util/WallClock.h"
#include "platform/standin/StandinSdk.h"
#include "progress/BagManager.h"
#include "progress/ThemeManager.h"

namespace fs = std::filesystem;

namespace {

const fs::path Fixtures = fs::path(KL_SOURCE_DIR) / "tests/progress/fixtures/items";

template <class M>
using ItemTestModule = MemoryArchiveModule<M>;

}  // namespace

const ItemFixtures& ItemFixtures::Get() {
    // The static is filled on the first call and shared by later ones. The process id in the
    // folder name keeps test programs that run side by side apart.
    static const ItemFixtures fixtures = [] {
        ItemFixtures f;
        const fs::path root = fs::temp_directory_path() / ("kl_items_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "assets/Client");
        // Only the configuration comes from the game's own assets; the folders copied below come
        // from the fixtures.
        fs::copy_file(fs::path(KL_SOURCE_DIR) / "assets/Client/Config.json", root / "assets/Client/Config.json");
        for (const char* folder : {"CardFace", "Atlas", "Image"})
            fs::copy(Fixtures / folder, root / "assets" / folder, fs::copy_options::recursive);
        f.root = root;
        f.assets = root / "assets";
        f.dataBase = root / "GameData.db";
        DbBuilder builder;
        // ADD_FAILURE records the error and carries on, which a function that returns a value
        // needs; FAIL would return without one.
        if (!builder.Build(fs::path(KL_SOURCE_DIR) / "assets/data/schema.sql", DbBuilder::Sources(Fixtures / "data"),
                           f.dataBase))
            ADD_FAILURE() << "fixture tables: " << (builder.Errors().empty() ? "" : builder.Errors().front());
        return f;
    }();
    return fixtures;
}

// The error code overload keeps a failed removal from throwing out of the destructor.
ItemFixtures::~ItemFixtures() {
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
}

ItemTestClient::ItemTestClient(std::string saved, Tables tables) : saved_(std::move(saved)) {
    logWasEnabled_ = Engine::Log::IsEnabled();
    WallClock::Set(StartUnix);
    // The archive gets pointers into this object, so it has to stay in place. A restart must copy
    // the saved text and destroy the old client before making the new one, or the old destructor
    // would clear the new pointers.
    MemoryArchive::Text = &saved_;
    MemoryArchive::Writes = &writes;
    static int count = 0;
    fs::path assets;
    fs::path dataBase;
    if (tables == Tables::Fixtures) {
        const ItemFixtures& fixtures = ItemFixtures::Get();
        assets = fixtures.assets;
        dataBase = fixtures.dataBase;
        // The counter gives each client a fresh folder, so nothing stored by an earlier one is
        // found again.
        dataFolder_ = fixtures.root / ("data_" + std::to_string(count++));
    } else {
        assets = fs::path(KL_SOURCE_DIR) / "assets";
        dataBase = fs::path(KL_BINARY_DIR) / "assets" / "data" / "GameData.db";
        dataFolder_ = fs::temp_directory_path() /
                      ("kl_flow_" + std::to_string(::getpid()) + "_" + std::to_string(count++));
    }
    fs::remove_all(dataFolder_);
    // The folder must exist before the settings, the key and the SDK are set up on it.
    fs::create_directories(dataFolder_);
    Engine::StoredSettings::Setup(dataFolder_);
    AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets", dataFolder_);
    world_ = std::make_unique<Engine::World>();
    world_->Assets().SetRootFolder(assets);
    Engine::UiAssets::RegisterHeadless(world_->Assets());
    clock_ = std::make_unique<Engine::TestClock>(*world_);
    SdkSetup::Options options;
    options.dataFolder = dataFolder_;
    sdk_ = SdkSetup::Start(*world_, options);
    client_ = world_->CreateNode("Client").Add<Client>();
    client_->SetDataFolder(dataFolder_);
    client_->SetDataBasePath(dataBase);
    client_->SetModuleFactory(&ClientModules::CreateAs<ItemTestModule>);
}

ItemTestClient::~ItemTestClient() {
    // The world goes first and takes the client with it, while the SDK, the folder and the archive
    // text are still there for the modules.
    world_.reset();
    sdk_.reset();
    Engine::StoredSettings::Setup({});
    std::error_code ec;
    fs::remove_all(dataFolder_, ec);
    MemoryArchive::Text = nullptr;
    MemoryArchive::Writes = nullptr;
    WallClock::UseSystemClock();
    Engine::Log::SetEnabled(logWasEnabled_);
}

// Steps the clock until the client reports that it is done, and returns false if that takes more
// than maxFrames steps. The count of done calls is not reset, so this is meant for one call per
// client.
bool ItemTestClient::StartUp(int maxFrames) {
    client_->PreLoad();
    clock_->Step(30);
    client_->InitStart([this] { ++doneCalls_; }, nullptr);
    for (int i = 0; i < maxFrames && doneCalls_ == 0; ++i) clock_->Step();
    return doneCalls_ > 0;
}

BagManager& ItemTestClient::Bag() { return *client_->Bag; }

ThemeManager& ItemTestClient::Theme() { return *client_->Theme; }

JObjectPtr ItemTestClient::SavedModule(const std::string& name) const {
    return JObject::OptParse(saved_)->OptObject(name);
}

// Each trace line is a JSON object with the method and its arguments. Only reportEvent calls with
// exactly two arguments count: the event name, then its parameters.
std::vector<JObjectPtr> ItemTestClient::Reports(const std::string& eventName) {
    std::vector<JObjectPtr> reports;
    for (const auto& text : sdk_->Standin().Trace().Lines()) {
        auto line = JObject::OptParse(text);
        if (line->OptString("call", "") != "reportEvent") continue;
        auto args = line->OptArray("args");
        if (args->Count() == 2 && args->At(0)->OptString() == eventName) reports.push_back(args->At(1)->OptObject());
    }
    return reports;
}

std::vector<JTokenPtr> ItemTestClient::UserProperties(const std::string& key) {
    std::vector<JTokenPtr> values;
    for (const auto& report : Reports("UserProperty"))
        if (report->Contains(key)) values.push_back(report->At(key));
    return values;
}

size_t ItemTestClient::Calls(const std::string& method) {
    size_t n = 0;
    for (const auto& text : sdk_->Standin().Trace().Lines())
        if (JObject::OptParse(text)->OptString("call", "") == method) ++n;
    return n;
}
