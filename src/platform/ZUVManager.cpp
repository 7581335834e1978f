/*
 * Passes the game's calls on to the SDK backend and brings the answers back through callbacks. A
 * call that expects an answer first stores its callback in the registry and sends the resulting id
 * along; the registry later finds the callback by that id. The wrappers share one backend pointer
 * and one registry, and without a backend they do nothing or return false or empty text. PreLoad
 * has to run before a callback or listener is registered, because it creates the registry.
 * InitData then starts the SDK and holds start-up until the answer or a time-out.
 */
#include "platform/ZUVManager.h"

#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/TextFormat.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "platform/ISdkBackend.h"
#include "platform/ZUVBridgeProxy.h"
#include "platform/ZUVCallbackRegistry.h"

namespace {

// One value for the whole process, read when InitSdk arms its timer and again when the time-out is
// logged.
double g_initTimeout = ZUVManager::DefaultInitTimeout;

// A null object goes out as an empty one, so the SDK gets JSON text either way.
std::string JsonText(const std::shared_ptr<JObject>& json) { return json ? json->ToString() : "{}"; }

}  // namespace

ZUVManager::ZUVManager() : ClientModule("ZUVManager") {}

ZUVManager::~ZUVManager() {
    // Another bridge may have been set since AttachSdk, and that one must stay. If this module is
    // still the bridge, the client would be left with a pointer to a destroyed object.
    if (Client::Inst != nullptr && Client::Inst->SdkBridge() == this) Client::Inst->SetSdkBridge(nullptr);
}

// Zero, a negative number and NaN all fail the test and restore the 10 s default. A wait already
// running keeps the length it was armed with.
void ZUVManager::SetInitTimeout(double seconds) { g_initTimeout = seconds > 0 ? seconds : DefaultInitTimeout; }

double ZUVManager::InitTimeout() { return g_initTimeout; }

ISdkBackend* ZUVManager::GetJavaObject() {
    // The flag, not the pointer, marks the lookup as done: null is a valid result, and testing the
    // pointer would search and log again on each call. A backend installed after the first lookup
    // goes unnoticed by this manager.
    if (!resolved_) {
        resolved_ = true;
        javaObject_ = ISdkBackend::Installed();
        if (javaObject_ == nullptr) LogStep("No SDK installed: its calls do nothing and nothing answers");
    }
    return javaObject_;
}

int32_t ZUVManager::Register(Callback callback) {
    // Tested ahead of the registry, so a call without a callback logs no error even before
    // PreLoad. The SDK then gets -1, while real ids start at 1.
    if (!callback) return -1;
    if (!registry_) {
        Client::LogError("[ZUVManager] SDK call before PreLoad: its answer cannot be received");
        return -1;
    }
    return registry_->RegisterCallback(std::move(callback));
}

void ZUVManager::AttachSdk() {
    // Made before the SDK is given its callback, so that an early answer has a registry to go to.
    // Attach once per manager: a second call would discard the listeners and waiting callbacks and
    // start the ids at 1 again.
    registry_ = std::make_unique<ZUVCallbackRegistry>();
    // The client core reaches the SDK's events and configuration through this module, unless
    // someone has put another bridge in its place.
    if (Client::Inst != nullptr && Client::Inst->SdkBridge() == nullptr) Client::Inst->SetSdkBridge(this);
    if (ISdkBackend* sdk = GetJavaObject()) sdk->SetCallback(ZUVBridgeProxy());
}

void ZUVManager::InitSdk(Done done) {
    ISdkBackend* sdk = GetJavaObject();
    if (sdk == nullptr) {
        // Nothing would answer, so the step ends inside this call instead of running into the
        // time-out.
        done();
        return;
    }
    // The answer and the time-out race; whichever comes first ends the step, and the answer's
    // configuration is merged whenever it comes.
    struct Wait {
        Done done;
        bool finished = false;
        Engine::TimerHandle timer;
    };
    // Both lambdas hold this one object, so it outlives InitSdk, and whichever runs second sees
    // the flag set by the first.
    auto wait = std::make_shared<Wait>();
    wait->done = std::move(done);
    const int32_t id = Register([wait](const std::shared_ptr<JObject>& answer) {
        std::shared_ptr<JObject> config;
        if (!answer)
            Client::LogError("[ZUVManager] The answer to init holds no object; no runtime configuration");
        else
            config = answer->At("Config")->GetObject();
        if (wait->finished) Client::Log("[ZUVManager] Late answer to init merged");
        // Comes before done, so that the steps done sets off already find the SDK's values, and
        // before the finished check, which would otherwise skip a late answer's configuration.
        if (Client::Inst != nullptr && Client::Inst->Config != nullptr) Client::Inst->Config->MergeRuntimeConfig(config);
        if (wait->finished) return;
        // An exception further up in this lambda leaves the flag false, so the time-out can still
        // end the step.
        wait->finished = true;
        wait->timer.Cancel();
        wait->done();
    });
    if (Client::Inst != nullptr) {
        // Armed before Init is called, so the handle is in place when the answer cancels it.
        // Without a client there is no time-out, and the answer alone ends the step.
        wait->timer = Client::Inst->GetWorld().Timers().After(
            InitTimeout(), Engine::Owner(*Client::Inst),
            [wait] {
                if (wait->finished) return;
                wait->finished = true;
                Client::LogError("[ZUVManager] No answer to init after " + TextFormat::ToText(InitTimeout()) +
                                 " s; start-up goes on without the SDK's configuration");
                wait->done();
            },
            Engine::ClockKind::Unscaled);
    }
    // The id is -1 if PreLoad has not run; no answer can then be matched to it, and the time-out
    // ends the step.
    sdk->Init(id);
}

void ZUVManager::PreLoad(Done done) {
    // Attached before the base step receives done, so whatever done sets off can already add
    // listeners and register callbacks.
    AttachSdk();
    ClientModule::PreLoad(std::move(done));
}

void ZUVManager::InitData(Done done) {
    LogStep("InitData");
    InitSdk(std::move(done));
}

void ZUVManager::ReportEvent(const std::string& eventName, const std::shared_ptr<JObject>& parameters) {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->ReportEvent(eventName, JsonText(parameters));
}

void ZUVManager::UpdatePrice(const std::shared_ptr<JObject>& products) {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->UpdatePrice(JsonText(products));
}

void ZUVManager::UpdateAdsConfig(const std::shared_ptr<JObject>& config) {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->UpdateAdsConfig(JsonText(config));
}

void ZUVManager::Purchase(const std::shared_ptr<JObject>& product, Callback callback) {
    // Registered before the SDK is called, because the call itself has to carry the id.
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->Purchases(JsonText(product), id);
}

void ZUVManager::Consume(const std::shared_ptr<JObject>& product, Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->Consumable(JsonText(product), id);
}

void ZUVManager::QueryPurchases(const std::shared_ptr<JObject>& query, Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->QueryPurchases(JsonText(query), id);
}

void ZUVManager::CheckSubscription(const std::shared_ptr<JObject>& product, Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->CheckSubscription(JsonText(product), id);
}

void ZUVManager::ShowBannerAds(const std::string& placement, Callback onStart, Callback onFinish, Callback onClick) {
    // Separate statements fix the order of the ids; inside the argument list the calls could be
    // evaluated in any order. With 4 as the last id and no onFinish, the SDK gets 5, -1 and 6.
    const int32_t start = Register(std::move(onStart));
    const int32_t finish = Register(std::move(onFinish));
    const int32_t click = Register(std::move(onClick));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->ShowBannerAds(placement, start, finish, click);
}

void ZUVManager::ShowInterAds(const std::string& placement, Callback onStart, Callback onFinish, Callback onClick) {
    // Each callback has its own id and is removed by its own answer, so an answer for start leaves
    // finish and click waiting.
    const int32_t start = Register(std::move(onStart));
    const int32_t finish = Register(std::move(onFinish));
    const int32_t click = Register(std::move(onClick));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->ShowInterAds(placement, start, finish, click);
}

void ZUVManager::ShowVideoAds(const std::string& placement, Callback onStart, Callback onFinish, Callback onClick) {
    const int32_t start = Register(std::move(onStart));
    const int32_t finish = Register(std::move(onFinish));
    const int32_t click = Register(std::move(onClick));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->ShowVideoAds(placement, start, finish, click);
}

void ZUVManager::HideBannerAds() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->HideBannerAds();
}

void ZUVManager::HideNativeAds() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->HideNativeAds();
}

void ZUVManager::HideFloatAds() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->HideFloatAds();
}

void ZUVManager::HideBoxAds() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->HideBoxAds();
}

bool ZUVManager::IsInterAdsReady(const std::string& placement) {
    ISdkBackend* sdk = GetJavaObject();
    // The null test comes first, so without an SDK an ad counts as not ready.
    return sdk != nullptr && sdk->IsInterAdsReady(placement);
}

bool ZUVManager::IsVideoAdsReady(const std::string& placement) {
    ISdkBackend* sdk = GetJavaObject();
    return sdk != nullptr && sdk->IsVideoAdsReady(placement);
}

std::string ZUVManager::GetConfig(std::string_view key) {
    ISdkBackend* sdk = GetJavaObject();
    if (sdk == nullptr) return {};
    // An absent value and a missing SDK both give empty text, so a caller cannot tell them apart.
    return sdk->GetConfig(key).value_or(std::string());
}

void ZUVManager::Vibrate(int32_t durationMs, int32_t amplitude) {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->Vibrator(durationMs, amplitude);
}

void ZUVManager::LocalNotification(const std::string& title, const std::string& content, int64_t fireUnixMillis,
                                   bool repeat) {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->LocalNotification(title, content, fireUnixMillis, repeat);
}

void ZUVManager::CleanNotification() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->CleanNotification();
}

void ZUVManager::OpenWifiSetting() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->OpenWifiSetting();
}

std::string ZUVManager::GetChannelName() {
    ISdkBackend* sdk = GetJavaObject();
    return sdk != nullptr ? sdk->GetChannelName() : std::string();
}

void ZUVManager::Review() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->Review();
}

void ZUVManager::InitLeaderboard() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->InitLeaderboard();
}

void ZUVManager::Exit() {
    if (ISdkBackend* sdk = GetJavaObject()) sdk->Exit();
}

void ZUVManager::SignIn(const std::string& accountKind, Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->SignIn(accountKind, id);
}

void ZUVManager::SignOut(Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->SignOut(id);
}

void ZUVManager::GetCloudFileUrl(const std::string& fileKey, Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->GetCloudFileUrl(fileKey, id);
}

void ZUVManager::GetCloudFileMetadata(const std::string& fileKey, Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->GetCloudFileMetadata(fileKey, id);
}

void ZUVManager::UploadCloudFile(const std::string& fileKey, const std::string& filePath,
                                 const std::shared_ptr<JObject>& metadata, Callback callback) {
    const int32_t id = Register(std::move(callback));
    // The file is not opened here; its path goes to the SDK as given.
    if (ISdkBackend* sdk = GetJavaObject()) sdk->UploadCloudFile(fileKey, filePath, JsonText(metadata), id);
}

void ZUVManager::DeleteCloudFile(const std::string& fileKey, Callback callback) {
    const int32_t id = Register(std::move(callback));
    if (ISdkBackend* sdk = GetJavaObject()) sdk->DeleteCloudFile(fileKey, id);
}

void ZUVManager::AddEventListener(std::string name, EventListener listener) {
    // Events dispatched before a listener was added are not repeated for it, so listeners belong
    // right after PreLoad.
    if (!registry_) {
        Client::LogError("[ZUVManager] Listener of " + name + " added before PreLoad; dropped");
        return;
    }
    registry_->AddListener(name, std::move(listener));
}

void ZUVManager::ReplyStatusTrue(const Callback& callback) {
    // The callback runs inside this call, with no id and no frame's delay, and an exception from
    // it reaches the caller because GuardSdk is not around it.
    if (!callback) return;
    auto answer = JObject::New();
    answer->Set("Status", true);
    callback(answer);
}
