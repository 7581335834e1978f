/*
 * Takes the client's modules through start-up, running and saving. PreLoad opens the database and
 * builds the modules; InitStart then chains InitData, InitInfo, window loading and InitEnd, each
 * stage starting the next from its completion callback. The module walks wait for each module to
 * call next, so a module that never does holds up start-up. All modules share one JSON document,
 * allModInfo_, with a member per module name; Archive reads it before InitInfo and writes it on
 * saves. Until inited_ is set at the end of the chain, updates, pause and quit handling and saves
 * do nothing.
 */
#include "client/Client.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "client/ArchiveManager.h"
#include "client/AsyncExt.h"
#include "client/ClientModule.h"
#include "client/ConfigManager.h"
#include "client/DataBase.h"
#include "client/GameUtil.h"
#include "client/IWindowLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "json/JObject.h"

Client* Client::Inst = nullptr;

namespace {

// A module call that throws is logged; the other modules still get theirs. False when it threw.
template <class F>
bool Guarded(ClientModule* module, const char* step, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Client::LogError("[Client] " + module->Name() + " " + step + " failed: " + e.what());
    } catch (...) {
        Client::LogError("[Client] " + module->Name() + " " + step + " failed");
    }
    return false;
}

// A module step that throws counts as done, so the walk goes on without it: a loading
// screen that never ends is worse than one feature starting from its defaults.
void RunModuleStep(ClientModule* module, const char* step, const std::function<void()>& call,
                   const AsyncExt::Next& next) {
    // A module may have called next before it threw. This second call is then harmless, because
    // both copies of next share one used flag and the repeat is only logged.
    if (!Guarded(module, step, call)) next();
}

}  // namespace

bool Client::IsInited() { return Inst != nullptr && Inst->inited_; }

void Client::Log(std::string_view text) { Engine::Log::Info(text); }

void Client::LogError(std::string_view text) { Engine::Log::Error(text); }

Client::Client() : allModInfo_(JObject::New()), dataBase_(std::make_unique<DataBase>()) {}

Client::~Client() {
    if (Inst == this) Inst = nullptr;
}

void Client::Awake() {
    GetWorld().DontDestroyOnLoad(GetNode());
    auto& app = GetWorld().App();
    app.SetVSyncCount(0);
    app.SetTargetFrameRate(60);
    app.SetNeverSleep(true);
    // The first client to wake keeps Inst; a later one leaves it alone, and its SaveInfo and
    // SaveAllInfo return early because Inst is not that object.
    if (Inst == nullptr) {
        Inst = this;
        inited_ = false;
    }
}

void Client::OnDestroy() {
    delayedSave_.Cancel();
    if (Inst == this) Inst = nullptr;
}

// A snapshot of raw pointers; modules_ keeps ownership, so the list is good only while those
// modules exist.
std::vector<ClientModule*> Client::ModuleList() const {
    std::vector<ClientModule*> list;
    list.reserve(modules_.size());
    for (const auto& m : modules_) list.push_back(m.get());
    return list;
}

void Client::CreateModules() {
    if (!moduleFactory_) {
        LogError("[Client] No module factory: the client has no modules");
        return;
    }
    moduleFactory_(*this);
}

void Client::PreLoad() {
    if (!modules_.empty()) {
        LogError("[Client] PreLoad called again; ignored");
        return;
    }
    OpenDataBase();
    CreateModules();
    // Callbacks can run after the client is destroyed, so they capture a handle and test it
    // instead of using this. When the test fails, next is not called and the walk ends there.
    Engine::Handle<Client> self(this);
    AsyncExt::ForEachAsync<ClientModule*>(
        ModuleList(),
        [self](ClientModule* const& module, AsyncExt::Next next) {
            if (!self) return;
            RunModuleStep(module, "PreLoad", [&] { module->PreLoad(next); }, next);
        },
        [self] {
            if (self) self->ApplyLogSwitch();
        });
}

void Client::OpenDataBase() {
    if (dataBase_->IsOpen()) return;
    const std::filesystem::path path =
        dataBasePath_.empty() ? GetWorld().Assets().RootFolder() / DataBase::AssetPath : dataBasePath_;
    dataBase_->Open(path.string());
}

void Client::ApplyLogSwitch() {
    if (Config) Engine::Log::SetEnabled(Config->LogEnable());
}

void Client::CountStep(const OnProgress& onProgress) {
    ++initProgress_;
    // With 4 modules and 2 windows the total is 4 * 3 + 2 = 14, so the first step reports 1/14,
    // about 0.07. A total of zero reports 1, which avoids dividing by zero.
    if (onProgress) onProgress(totalProgress_ > 0 ? static_cast<float>(initProgress_) / totalProgress_ : 1.0f);
}

void Client::InitStart(OnDone onDone, OnProgress onProgress) {
    Log("[Client] Init Start");
    initProgress_ = 0;
    const size_t windows = windowLoader_ ? windowLoader_->WindowIds().size() : 0;
    // Three steps per module, for InitData, InitInfo and InitEnd, and one per window. A stage
    // added to or taken from the chain must change this factor too.
    totalProgress_ = static_cast<float>(modules_.size() * 3 + windows);
    StartRoutine(InitDataRoutine(Callbacks{std::move(onDone), std::move(onProgress)}));
}

// The callbacks are taken by value because the coroutine outlives the call that starts it; a
// reference parameter could dangle after the first co_await.
Engine::Routine Client::InitDataRoutine(Callbacks cb) {
    co_await Engine::NextFrame();
    Engine::Handle<Client> self(this);
    AsyncExt::ForEachAsync<ClientModule*>(
        ModuleList(),
        [self, cb](ClientModule* const& module, AsyncExt::Next next) {
            if (!self) return;
            RunModuleStep(module, "InitData", [&] { module->InitData(next); }, next);
            // Counts a step once the call returns, not once the module is done. If modules call
            // next at once, the calls nest and the counts arrive as they unwind. The handle is
            // tested again because the step may have ended the client.
            if (self) self->CountStep(cb.onProgress);
        },
        [self, cb] {
            if (self) self->StartRoutine(self->InitInfoRoutine(cb));
        });
}

void Client::LoadAllInfo() {
    std::shared_ptr<JObject> doc;
    if (Archive) {
        doc = JObject::OptParse(Archive->Read(false), nullptr);
        // The main copy reads as empty text when it is unreadable, or missing while a backup
        // exists; that parses to null and leads here. On a first run it reads as "{}", which
        // parses, so the backup is not tried.
        if (!doc) doc = JObject::OptParse(Archive->Read(true));
    }
    allModInfo_ = doc ? doc : JObject::New();
    DropOversizedMembers();
}

// Members that no module owns are kept and saved again, unless their serialized text is longer
// than MaxUnknownMemberSize; one of exactly that size stays.
void Client::DropOversizedMembers() {
    std::vector<std::string> owned;
    for (ClientModule* module : ModuleList()) owned.push_back(module->Name());
    for (const std::string& key : allModInfo_->Keys()) {
        if (std::find(owned.begin(), owned.end(), key) != owned.end()) continue;
        const size_t size = allModInfo_->At(key)->ToString().size();
        if (size <= MaxUnknownMemberSize) continue;
        LogError("[Client] The saved member \"" + key.substr(0, 40) + "\" of " + std::to_string(size) +
                 " bytes is no module's and is dropped");
        allModInfo_->Remove(key);
    }
}

Engine::Routine Client::InitInfoRoutine(Callbacks cb) {
    co_await Engine::NextFrame();
    try {
        LoadAllInfo();
    } catch (const std::exception& e) {
        LogError(std::string("[Client] LoadAllInfo failed: ") + e.what());
        allModInfo_ = JObject::New();
    }
    co_await Engine::NextFrame();
    Engine::Handle<Client> self(this);
    auto doc = allModInfo_;
    AsyncExt::ForEachAsync<ClientModule*>(
        ModuleList(),
        [self, cb, doc](ClientModule* const& module, AsyncExt::Next next) {
            if (!self) return;
            // A missing member is not refused, only one of another type, such as a number under
            // the module's name. InitInfo still runs afterwards, since the walk needs its next.
            if (doc->Contains(module->Name()) && !doc->At(module->Name())->IsObject()) {
                LogError("[" + module->Name() + "] The saved state is no object; the module starts afresh");
                module->RefuseSaved();
            }
            RunModuleStep(module, "InitInfo", [&] { module->InitInfo(doc, next); }, next);
            if (self) self->CountStep(cb.onProgress);
        },
        [self, cb] {
            if (!self) return;
            self->InitResource(cb.onProgress, [self, cb] {
                if (self) self->StartRoutine(self->InitEndRoutine(cb));
            });
        });
}

void Client::InitResource(OnProgress onProgress, std::function<void()> continuation) {
    // Windows are loaded once per client, so a ReloadInfo passes straight on to InitEndRoutine.
    if (resourcesLoaded_) {
        continuation();
        return;
    }
    Log("[Client] Init Resource");
    StartRoutine(LoadResourceRoutine(std::move(onProgress), std::move(continuation)));
}

Engine::Routine Client::LoadResourceRoutine(OnProgress onProgress, std::function<void()> continuation) {
    Log("[Client] Load Resource Start");
    co_await Engine::NextFrame();
    GetWorld().Pointer().SetMultiTouch(false);
    co_await Engine::NextFrame();
    std::vector<int> ids;
    if (windowLoader_) ids = windowLoader_->WindowIds();
    std::sort(ids.begin(), ids.end());
    Engine::Handle<Client> self(this);
    auto allLoaded = [self, continuation] {
        if (!self) return;
        self->resourcesLoaded_ = true;
        Log("[Client] Load Resource End");
        continuation();
    };
    // With nothing to load, the completion is run here directly; otherwise start-up would stop at
    // this point.
    if (!windowLoader_ || ids.empty()) {
        allLoaded();
        co_return;
    }
    windowLoader_->LoadWindows(
        ids,
        [self, onProgress](int) {
            if (self) self->CountStep(onProgress);
        },
        allLoaded);
}

Engine::Routine Client::InitEndRoutine(Callbacks cb) {
    co_await Engine::NextFrame();
    for (ClientModule* module : ModuleList()) {
        Guarded(module, "InitEnd", [module] { module->InitEnd(); });
        CountStep(cb.onProgress);
    }
    // Must come before SaveAllInfo, which returns at once while the client is not initialised.
    inited_ = true;
    // Whatever the modules changed during start-up (the day they saw, a first-run default)
    // reaches the disk now rather than at the next change.
    SaveAllInfo();
    Log("[Client] Init End");
    if (cb.onDone) cb.onDone();
}

void Client::Update() {
    if (!IsInited()) return;
    for (const auto& m : modules_) {
        ClientModule* module = m.get();
        Guarded(module, "OnUpdate", [module] { module->OnUpdate(); });
    }
}

void Client::OnApplicationPause(bool paused) {
    if (!IsInited()) return;
    // Modules hear of the pause before the save, so what they change in OnPause is still written.
    // The flush comes last because the save is what queues the backup.
    for (ClientModule* module : ModuleList())
        Guarded(module, "OnPause", [module, paused] { module->OnPause(paused); });
    if (!paused) return;
    SaveAllInfo();
    // A paused game may be killed without another word.
    if (Archive) Archive->FlushBackup();
}

void Client::OnApplicationQuit() {
    if (!IsInited()) return;
    SaveAllInfo();
    if (Archive) Archive->FlushBackup();
}

void Client::SaveInfo(const std::string& key, const std::shared_ptr<JObject>& wrapped, bool flush) {
    if (!IsInited() || Inst != this) return;
    // The old member goes first, so a null wrapped simply deletes the module's state from the
    // document.
    allModInfo_->Remove(key);
    if (wrapped) allModInfo_->Merge(wrapped);
    if (!flush) return;
    const int64_t now = GameUtil::NowSeconds();
    // Whole seconds are compared: after a save at 100, a flush at 101 is put off and one at 102
    // writes at once. Putting off loses nothing, as the document already holds the change and the
    // timer saves all of it.
    if (now - lastSaveTime_ > 1) {
        lastSaveTime_ = now;
        if (Archive) Archive->Save(allModInfo_->ToString(), false);
        return;
    }
    if (delayedSave_.IsPending()) return;
    Engine::Handle<Client> self(this);
    delayedSave_ = GetWorld().Timers().After(
        1.5, Engine::Owner(*this),
        [self] {
            if (!self) return;
            self->SaveAllInfo();
            self->OnDelayedSaveDone();
        },
        Engine::ClockKind::Unscaled);
}

void Client::OnDelayedSaveDone() {
    // The delayed write counts as a save too, so a flush right after it is put off again.
    lastSaveTime_ = GameUtil::NowSeconds();
    delayedSave_ = Engine::TimerHandle();
}

void Client::SaveAllInfo() {
    if (!IsInited() || Inst != this) return;
    for (ClientModule* module : ModuleList())
        Guarded(module, "SaveInfo", [module] { module->SaveInfo(false); });
    // One write after the loop covers all modules. It ignores the interval that SaveInfo keeps
    // between writes.
    if (Archive) Archive->Save(allModInfo_->ToString(), false);
}

void Client::ReloadInfo(OnDone onDone) {
    for (ClientModule* module : ModuleList())
        Guarded(module, "ResetInfo", [module] { module->ResetInfo(); });
    // Blocks updates and saves until InitEndRoutine sets it again, so the freshly reset modules
    // cannot be saved over the archive before it is read back.
    inited_ = false;
    StartRoutine(InitInfoRoutine(Callbacks{std::move(onDone), nullptr}));
}
