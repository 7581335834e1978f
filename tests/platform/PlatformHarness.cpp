#include "PlatformHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <utility>

#include "app/ClientModules.h"
#include "client/ArchiveManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "foundation/security/AESKey.h"
#include "foundation/util/WallClock.h"
#include "platform/ZUVManager.h"

namespace fs = std::filesystem;

// The process id keeps parallel test processes apart, and the counter keeps apart several folders
// within one test.
TempFolder::TempFolder() {
    static std::atomic<int> count{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->name()) : "test";
    // Names of parameterised tests contain a slash, as in SomeTest/PaidPack, which would otherwise
    // make a nested folder.
    for (char& c : name)
        if (c == '/') c = '_';
    path_ = fs::temp_directory_path() /
            ("kl_platform_" + std::to_string(::getpid()) + "_" + std::to_string(count++) + "_" + name);
    // Process ids are reused, so a folder left by an earlier run may bear the same name.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not throw, so a file that cannot be removed does not
    // end the process from a destructor.
    fs::remove_all(path_, ec);
}

PlatformHarness::PlatformHarness(std::string scenario, Client::ModuleFactory factory, fs::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {
    logWasEnabled_ = Engine::Log::IsEnabled();
    fs::create_directories(DataFolder());
    WallClock::Set(StartUnix);
    Engine::StoredSettings::Setup(DataFolder());
    AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets", DataFolder());
    world_ = std::make_unique<Engine::World>();
    world_->Assets().SetRootFolder(KL_SOURCE_DIR "/assets");
    clock_ = std::make_unique<Engine::TestClock>(*world_);

    SdkSetup::Options options;
    options.dataFolder = DataFolder();
    options.tracePath = TracePath().string();
    if (!scenario.empty()) {
        const fs::path file = Root() / "scenario.json";
        Engine::AtomicFile::WriteAllText(file, scenario);
        options.scenarioPath = file.string();
    }
    setup_ = SdkSetup::Start(*world_, options);

    auto& node = world_->CreateNode("Client");
    client_ = node.Add<Client>();
    client_->SetDataFolder(DataFolder());
    client_->SetModuleFactory(factory ? std::move(factory) : Client::ModuleFactory(&ClientModules::Create));
}

PlatformHarness::~PlatformHarness() {
    // The world goes first because it owns the client, whose modules may still use the SDK while
    // they are destroyed. client_ points into it and is dead from here on.
    world_.reset();
    setup_.reset();
    // Static, so a test's shorter time-out would otherwise carry over into the next test.
    ZUVManager::SetInitTimeout(ZUVManager::DefaultInitTimeout);
    // Lets go of the data folder, which root_ removes once this body has ended.
    Engine::StoredSettings::Setup({});
    WallClock::UseSystemClock();
    Engine::Log::SetEnabled(logWasEnabled_);
}

void PlatformHarness::BeginStartUp() {
    client_->PreLoad();
    clock_->Step(30);
    client_->InitStart([this] { ++doneCalls; }, [this](float p) { progress.push_back(p); });
}

bool PlatformHarness::StartUp(int maxFrames) {
    BeginStartUp();
    return StepUntil([this] { return doneCalls > 0; }, maxFrames);
}

// Tests the condition before each step and once more after the last, so one that already holds
// costs no frame, and one met by the final step still counts.
bool PlatformHarness::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        clock_->Step();
    }
    return done();
}

std::vector<std::shared_ptr<JObject>> PlatformHarness::Trace() {
    std::vector<std::shared_ptr<JObject>> lines;
    for (const auto& l : sdk().Trace().Lines()) lines.push_back(JObject::Parse(l));
    return lines;
}

std::vector<std::shared_ptr<JObject>> PlatformHarness::Calls(std::string_view method) {
    std::vector<std::shared_ptr<JObject>> calls;
    for (auto& line : Trace())
        if (line->OptString("call", "") == method) calls.push_back(line);
    return calls;
}

std::shared_ptr<JObject> PlatformHarness::OnDisk(const std::string& module) {
    return JObject::OptParse(client().Archive->Read(false))->OptObject(module);
}

// The database comes from the build folder, while the other assets are read from the source tree.
void PlatformHarness::UseShippedTables() {
    client().SetDataBasePath(std::filesystem::path(KL_BINARY_DIR) / "assets" / "data" / "GameData.db");
}
