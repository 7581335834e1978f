#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ClientModules.h"
#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "client/ClientModule.h"
#include "client/ISdkBridge.h"
#include "client/IWindowLoader.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "json/JObject.h"

// What the test modules saw, in order.
struct ModuleJournal {
    std::vector<std::string> pauses;
    std::vector<std::string> updates;
    // Modules whose PreLoad, InitData and InitInfo answer one frame late.
    std::set<std::string> late;
    // What the archive was handed, with the wall clock at the time.
    struct Write {
        std::string text;
        int64_t at;
    };
    std::vector<Write> writes;
    std::string mainCopy;
    std::string backupCopy;
};

ModuleJournal& Journal();

// Every module as itself, with its steps delayed for the modules listed as late and its pause
// and frame calls noted.
template <class M>
class Journaled : public M {
public:
    using Done = ClientModule::Done;

    void PreLoad(Done done) override {
        Later([this, done] { M::PreLoad(done); });
    }
    void InitData(Done done) override {
        Later([this, done] { M::InitData(done); });
    }
    void InitInfo(const std::shared_ptr<JObject>& all, Done done) override {
        Later([this, all, done] { M::InitInfo(all, done); });
    }
    void OnPause(bool paused) override {
        Journal().pauses.push_back(this->Name() + (paused ? ":pause" : ":resume"));
        M::OnPause(paused);
    }
    void OnUpdate() override {
        Journal().updates.push_back(this->Name());
        M::OnUpdate();
    }

private:
    void Later(std::function<void()> step) {
        if (Journal().late.count(this->Name()) == 0) {
            step();
            return;
        }
        Client::Inst->GetWorld().Timers().NextFrame(std::move(step));
    }
};

template <class M>
class TestModule : public Journaled<M> {};

// The archive keeps its copies in the journal and notes every write.
template <>
class TestModule<ArchiveManager> : public Journaled<ArchiveManager> {
public:
    std::string Read(bool backup) override {
        const std::string& text = backup ? Journal().backupCopy : Journal().mainCopy;
        return text.empty() ? "{}" : text;
    }
    void Save(const std::string& text, bool) override;
};

// Loads its windows one a frame.
class FakeWindowLoader : public IWindowLoader {
public:
    explicit FakeWindowLoader(Engine::World& world, int count = 16);
    std::vector<int> WindowIds() const override { return ids_; }
    void LoadWindows(const std::vector<int>& ids, std::function<void(int)> onLoaded,
                     std::function<void()> onAllLoaded) override;
    int loadCalls = 0;

private:
    void LoadFrom(size_t index, std::vector<int> ids, std::function<void(int)> onLoaded,
                  std::function<void()> onAllLoaded);
    Engine::World& world_;
    std::vector<int> ids_;
};

// The SDK's side of the configuration: per-key answers and the named events.
class FakeSdk : public ISdkBridge {
public:
    void AddEventListener(std::string name, EventListener listener) override;
    std::string GetConfig(std::string_view key) override;
    // Delivers a named event with JSON content, as the SDK would.
    void SendEvent(const std::string& name, const std::string& content);

    std::map<std::string, std::string, std::less<>> answers;
    std::multimap<std::string, EventListener> listeners;
};

// A world with a client on a node, its modules, 16 windows and a set wall clock.
class ClientHarness {
public:
    static constexpr int64_t StartUnix = 1718000000;  // 2024-06-10 06:13:20 UTC

    explicit ClientHarness(std::string assetRoot = KL_SOURCE_DIR "/assets");
    ~ClientHarness();

    Client& client() { return *client_; }
    Engine::World& world() { return *world_; }
    Engine::TestClock& clock() { return *clock_; }
    FakeWindowLoader& windows() { return *windows_; }
    FakeSdk& sdk() { return sdk_; }

    // PreLoad, half a second of frames as the start window waits, then InitStart, stepping
    // frames until onDone; false when it never came.
    bool StartUp(int maxFrames = 600);
    // Frames until the condition holds; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    std::vector<float> progress;
    int doneCalls = 0;
    // Runs after the game's modules are made, to add test modules behind them.
    std::function<void(Client&)> addModules;

private:
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::TestClock> clock_;
    std::unique_ptr<FakeWindowLoader> windows_;
    FakeSdk sdk_;
    Client* client_ = nullptr;
    bool logWasEnabled_ = true;
};
