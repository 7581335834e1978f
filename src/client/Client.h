#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

class JObject;
class ClientModule;
class DataBase;
class IWindowLoader;
class ISdkBridge;

class LocalizationManager;
class ConfigManager;
class ZUVManager;
class LoginManager;
class ArchiveManager;
class NotificationManager;
class IAPManager;
class AdManager;
class EventManager;
class SystemManager;
class AnalyticsManager;
class IconManager;
class ItemManager;
class PlayerManager;
class BagManager;
class ThemeManager;
class LevelManager;
class GameDataManager;
class DailyChallengeManager;
class TaskManager;
class BankManager;
class ShopManager;

// The spine of the game: one behaviour on a node that survives scene loads. It owns the client
// modules, drives them through start-up while the loading screen shows progress, passes the
// frame, pause and quit on to them, and keeps their saved state in one document that it writes
// through the archive with a throttle.
//
// Start-up: PreLoad (modules created, their PreLoad, then the log switch), then InitStart:
// InitData of every module, the saved document read, InitInfo of every module, the windows
// preloaded, InitEnd of every module. Each phase walks the modules in creation order and ends
// for all of them before the next begins.
class Client : public Engine::Behaviour {
public:
    using ModuleFactory = std::function<void(Client&)>;
    using OnDone = std::function<void()>;
    using OnProgress = std::function<void(float fraction)>;

    // A saved member that no module reads is carried from save to save up to this size.
    static constexpr size_t MaxUnknownMemberSize = 1 << 20;

    // The first client made; a later one does not replace it.
    static Client* Inst;
    // Inst exists and has finished start-up.
    static bool IsInited();

    // One line each, through the log switch.
    static void Log(std::string_view text);
    static void LogError(std::string_view text);

    Client();
    ~Client() override;

    // Who creates the modules (the composition layer knows every module class), which windows
    // to preload, and the SDK, if any. Set before PreLoad.
    void SetModuleFactory(ModuleFactory factory) { moduleFactory_ = std::move(factory); }
    void SetWindowLoader(IWindowLoader* loader) { windowLoader_ = loader; }
    void SetSdkBridge(ISdkBridge* bridge) { sdkBridge_ = bridge; }
    ISdkBridge* SdkBridge() const { return sdkBridge_; }

    // The player's data folder, where the archive keeps the saved state. Set before PreLoad.
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // The fixed content tables, opened by PreLoad before the first module's PreLoad: the file
    // given here, or else DataBase::AssetPath in the world's asset folder.
    void SetDataBasePath(std::filesystem::path path) { dataBasePath_ = std::move(path); }
    DataBase& Data() { return *dataBase_; }

    // Called by the factory, in creation order: keeps the module in its field and in the list.
    template <class T, class U>
    U* AddModule(T*& field, std::unique_ptr<U> module) {
        U* raw = module.get();
        field = raw;
        modules_.push_back(std::move(module));
        return raw;
    }

    void PreLoad();
    void InitStart(OnDone onDone, OnProgress onProgress);
    // A module's entry: `wrapped` is {key: object}; flush asks for a write (see the throttle).
    void SaveInfo(const std::string& key, const std::shared_ptr<JObject>& wrapped, bool flush);
    // Every module's state, written at once.
    void SaveAllInfo();
    // Reads the archive into every module again, after its files were replaced.
    void ReloadInfo(OnDone onDone);

    bool Inited() const { return inited_; }
    int InitProgress() const { return initProgress_; }
    float TotalProgress() const { return totalProgress_; }
    const std::shared_ptr<JObject>& AllModInfo() const { return allModInfo_; }
    const std::vector<std::unique_ptr<ClientModule>>& Modules() const { return modules_; }

    LocalizationManager* Localization = nullptr;
    ConfigManager* Config = nullptr;
    ZUVManager* ZUV = nullptr;
    LoginManager* Login = nullptr;
    ArchiveManager* Archive = nullptr;
    NotificationManager* Notification = nullptr;
    IAPManager* IAP = nullptr;
    AdManager* Ad = nullptr;
    EventManager* Event = nullptr;
    SystemManager* System = nullptr;
    AnalyticsManager* Analytics = nullptr;
    IconManager* Icon = nullptr;
    ItemManager* Item = nullptr;
    PlayerManager* Player = nullptr;
    BagManager* Bag = nullptr;
    ThemeManager* Theme = nullptr;
    LevelManager* Level = nullptr;
    GameDataManager* Game = nullptr;
    DailyChallengeManager* DailyChallenge = nullptr;
    TaskManager* Task = nullptr;
    BankManager* Bank = nullptr;
    ShopManager* Shop = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct Callbacks {
        OnDone onDone;
        OnProgress onProgress;
    };

    void OpenDataBase();
    void CreateModules();
    void ApplyLogSwitch();
    std::vector<ClientModule*> ModuleList() const;
    void CountStep(const OnProgress& onProgress);
    void LoadAllInfo();
    // Members no module reads ride along from save to save; one that big is damage, not data.
    void DropOversizedMembers();
    void InitResource(OnProgress onProgress, std::function<void()> continuation);
    void OnDelayedSaveDone();

    Engine::Routine InitDataRoutine(Callbacks cb);
    Engine::Routine InitInfoRoutine(Callbacks cb);
    Engine::Routine LoadResourceRoutine(OnProgress onProgress, std::function<void()> continuation);
    Engine::Routine InitEndRoutine(Callbacks cb);

    bool inited_ = false;
    int initProgress_ = 0;
    float totalProgress_ = 0;
    std::shared_ptr<JObject> allModInfo_;
    int64_t lastSaveTime_ = 0;
    Engine::TimerHandle delayedSave_;
    std::vector<std::unique_ptr<ClientModule>> modules_;
    bool resourcesLoaded_ = false;

    ModuleFactory moduleFactory_;
    IWindowLoader* windowLoader_ = nullptr;
    ISdkBridge* sdkBridge_ = nullptr;
    std::filesystem::path dataFolder_;
    std::filesystem::path dataBasePath_;
    std::unique_ptr<DataBase> dataBase_;
};
