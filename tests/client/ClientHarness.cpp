/*
 * Builds a client in a test world with a fake window loader, a fake SDK and a wall clock set by
 * hand, and steps its frames. The modules under test report into one static journal, which also
 * serves as the archive's storage. Constructing a harness clears that journal, so a test fills it
 * after construction and before start-up.
 */
#include "ClientHarness.h"

#include <map>

#include "client/GameUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/util/WallClock.h"

ModuleJournal& Journal() {
    static ModuleJournal journal;
    return journal;
}

void TestModule<ArchiveManager>::Save(const std::string& text, bool) {
    Journal().writes.push_back({text, GameUtil::NowSeconds()});
    // A later Read of the main copy returns this text, as a real archive would after a write.
    Journal().mainCopy = text;
}

FakeWindowLoader::FakeWindowLoader(Engine::World& world, int count) : world_(world) {
    // Given out of order: the client loads them in ascending order.
    for (int i = count - 1; i >= 0; --i) ids_.push_back(1000 + i);
}

void FakeWindowLoader::LoadWindows(const std::vector<int>& ids, std::function<void(int)> onLoaded,
                                   std::function<void()> onAllLoaded) {
    ++loadCalls;
    LoadFrom(0, ids, std::move(onLoaded), std::move(onAllLoaded));
}

void FakeWindowLoader::LoadFrom(size_t index, std::vector<int> ids, std::function<void(int)> onLoaded,
                                std::function<void()> onAllLoaded) {
    if (index == ids.size()) {
        onAllLoaded();
        return;
    }
    // The list and callbacks are captured by value because LoadWindows has returned by the time
    // the frame comes. An empty list never gets here: it completes inside the call.
    world_.Timers().NextFrame([this, index, ids, onLoaded, onAllLoaded] {
        onLoaded(ids[index]);
        LoadFrom(index + 1, ids, onLoaded, onAllLoaded);
    });
}

void FakeSdk::AddEventListener(std::string name, EventListener listener) {
    listeners.emplace(std::move(name), std::move(listener));
}

std::string FakeSdk::GetConfig(std::string_view key) {
    auto it = answers.find(key);
    return it == answers.end() ? std::string() : it->second;
}

void FakeSdk::SendEvent(const std::string& name, const std::string& content) {
    auto range = listeners.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) it->second(JObject::OptParse(content, nullptr));
}

ClientHarness::ClientHarness(std::string assetRoot) {
    Journal() = ModuleJournal();
    // Read before the client exists, since loading the configuration can change the switch.
    logWasEnabled_ = Engine::Log::IsEnabled();
    WallClock::Set(StartUnix);
    world_ = std::make_unique<Engine::World>();
    world_->Assets().SetRootFolder(assetRoot);
    clock_ = std::make_unique<Engine::TestClock>(*world_);
    windows_ = std::make_unique<FakeWindowLoader>(*world_);
    auto& node = world_->CreateNode("Client");
    client_ = node.Add<Client>();
    // addModules is looked up when the factory runs, so a test can still set it after building the
    // harness.
    client_->SetModuleFactory([this](Client& c) {
        ClientModules::CreateAs<TestModule>(c);
        if (addModules) addModules(c);
    });
    client_->SetWindowLoader(windows_.get());
    client_->SetSdkBridge(&sdk_);
}

ClientHarness::~ClientHarness() {
    // The world goes first, while the loader and the SDK still exist: the client and the queued
    // frame callbacks hold plain pointers to them. Left to member order, the world would go last.
    world_.reset();
    WallClock::UseSystemClock();
    // The configuration's log switch must not reach the next test.
    Engine::Log::SetEnabled(logWasEnabled_);
}

bool ClientHarness::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        clock_->Step();
    }
    return done();
}

bool ClientHarness::StartUp(int maxFrames) {
    client_->PreLoad();
    clock_->Step(30);
    client_->InitStart([this] { ++doneCalls; }, [this](float p) { progress.push_back(p); });
    return StepUntil([this] { return doneCalls > 0; }, maxFrames);
}
