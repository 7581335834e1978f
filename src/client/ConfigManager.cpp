/*
 * Resolves tunable values from four JSON layers into typed fields that are read through getters.
 * PreLoad fills the bottom and base layers from the packaged resource, InitInfo lays the previous
 * run's saved values in, and later merges go through ApplyConfig, which looks up the whole key
 * table again and saves. Saving also feeds back into the lookup: ToJson replaces the base layer
 * with an object built from the fields, so a field must be up to date before SaveInfo is called.
 */
#include "client/ConfigManager.h"

#include <utility>
#include <variant>

#include "client/Client.h"
#include "client/ISdkBridge.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "json/JToken.h"

// The member pointer's type also chooses how the JSON value is converted, so a field of a fourth
// type needs a new alternative here and a branch in ApplyConfig.
struct ConfigManager::LayeredKey {
    const char* key;
    std::variant<bool ConfigManager::*, int32_t ConfigManager::*, std::string ConfigManager::*> field;
};

// Every value read from the layers, in the order ApplyConfig reads them.
const ConfigManager::LayeredKey ConfigManager::LayeredKeys[] = {
    {"IAPEnable", &ConfigManager::iapEnable_},
    {"IAAEnable", &ConfigManager::iaaEnable_},
    {"VibrationEnable", &ConfigManager::vibrationEnable_},
    {"LeaderboardEnable", &ConfigManager::leaderboardEnable_},
    {"EmailEnable", &ConfigManager::emailEnable_},
    {"ReviewEnable", &ConfigManager::reviewEnable_},
    {"ExitEnable", &ConfigManager::exitEnable_},
    {"CloudArchiveEnable", &ConfigManager::cloudArchiveEnable_},
    {"FloatAdEnable", &ConfigManager::floatAdEnable_},
    {"ButtonAdEnable", &ConfigManager::buttonAdEnable_},
    {"MoreGameEnable", &ConfigManager::moreGameEnable_},
    {"FirstInterEnable", &ConfigManager::firstInterEnable_},
    {"ADPolicyEnable", &ConfigManager::adPolicyEnable_},
    {"TERMS_URL", &ConfigManager::termsUrl_},
    {"PRIVACY_URL", &ConfigManager::privacyUrl_},
    {"EMAIL_URL", &ConfigManager::emailUrl_},
    {"is_level", &ConfigManager::isLevel_},
    {"is_time", &ConfigManager::isTime_},
    {"is_safe_level", &ConfigManager::isSafeLevel_},
    {"is_safe_time", &ConfigManager::isSafeTime_},
    {"is_sleep_time", &ConfigManager::isSleepTime_},
    {"is_show_remove", &ConfigManager::isShowRemove_},
    {"rate_open", &ConfigManager::rateOpen_},
    {"rate_open_frequency", &ConfigManager::rateOpenFrequency_},
    {"free_prop_count", &ConfigManager::freePropCount_},
    {"offer_refresh_day", &ConfigManager::offerRefreshDay_},
    {"daily_gift_count", &ConfigManager::dailyGiftCount_},
    {"fail_move_count", &ConfigManager::failMoveCount_},
    {"unlock_task", &ConfigManager::unlockTask_},
};

namespace {

// The members of "ModConfig" that the module writes from its own fields.
bool IsOwnField(std::string_view key) {
    // These names have to match what ToJson writes from fields. InitInfo keeps them out of the
    // bottom layer, so a saved switch does not cover the resource's value there.
    return key == "LogEnable" || key == "ShowFPS" || key == "IsVibrationOn" || key == "FixedLanguage" ||
           key == "IAPEnable" || key == "IAAEnable";
}

}  // namespace

ConfigManager::ConfigManager()
    : ClientModule("ModConfig"),
      bottomConfig_(JObject::New()),
      baseConfig_(JObject::New()),
      runtimeConfig_(JObject::New()),
      remoteConfig_(JObject::New()) {}

ConfigManager::~ConfigManager() = default;

// A missing member sets the version, log, meter and language fields to the defaults given here,
// but leaves IAPEnable and IAAEnable at their current values.
void ConfigManager::SetConfig(const std::shared_ptr<JObject>& json) {
    auto config = json ? json : JObject::New();
    version_ = config->OptString("Version", "");
    versionCode_ = config->OptInt("VersionCode", 0);
    logEnable_ = config->OptBool("LogEnable", false);
    showFPS_ = config->OptBool("ShowFPS", false);
    fixedLanguage_ = config->OptInt("FixedLanguage", 43);
    iapEnable_ = config->OptBool("IAPEnable", iapEnable_);
    iaaEnable_ = config->OptBool("IAAEnable", iaaEnable_);
    baseConfig_ = config;
}

void ConfigManager::PreLoad(Done done) {
    Engine::World* world = Client::Inst ? &Client::Inst->GetWorld() : Engine::World::Current();
    std::optional<std::string> text;
    if (world) text = world->Assets().LoadText("Client/Config");
    auto parsed = JObject::OptParse(text.value_or(""));
    // Kept apart as the bottom layer: the base layer is rebuilt from the saved fields later.
    bottomConfig_ = std::static_pointer_cast<JObject>(parsed->Copy());
    SetConfig(parsed);
    ClientModule::PreLoad(std::move(done));
}

void ConfigManager::InitData(Done done) {
    if (ISdkBridge* sdk = Client::Inst ? Client::Inst->SdkBridge() : nullptr)
        sdk->AddEventListener("Config.Update", [this](const std::shared_ptr<JObject>& json) { OnRemoteConfig(json); });
    ClientModule::InitData(std::move(done));
}

void ConfigManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    auto saved = allModInfo ? allModInfo->OptObject("ModConfig") : JObject::New();
    // Read before the first SaveInfo, because ToJson writes this field into the base layer and
    // would otherwise put the default there in place of the player's choice.
    isVibrationOn_ = saved->OptBool("IsVibrationOn", isVibrationOn_);
    // Nothing is written during start-up, but ToJson rebuilds the base layer.
    SaveInfo(true);
    // The previous run's saved values, remote ones included, reach the fields before the SDK
    // answers again; the rebuilt base wins where both have a member.
    auto merged = std::static_pointer_cast<JObject>(saved->Copy());
    // With a saved IAPEnable of false and true in the resource, the rebuilt base holds true and
    // wins. A saved is_time of 90 has no counterpart there while no remote value has arrived, so
    // it survives into ApplyConfig.
    merged->Merge(baseConfig_);
    baseConfig_ = merged;
    // The base layer is rebuilt at the next save and forgets them again; the bottom layer keeps
    // them over the resource, so a later ApplyConfig does not turn a field back to the
    // resource's value while no layer above says otherwise.
    for (auto it = saved->begin(); it != saved->end(); ++it)
        if (!IsOwnField(it.Key())) bottomConfig_->Set(it.Key(), (*it)->Copy());
    ApplyConfig();
    ClientModule::InitInfo(allModInfo, std::move(done));
}

// A lookup can change state: a non-empty SDK answer is stored in the remote layer, so it stays in
// force through later empty answers and ToJson saves it.
std::shared_ptr<JToken> ConfigManager::GetValue(const std::string& key) {
    if (ISdkBridge* sdk = Client::Inst ? Client::Inst->SdkBridge() : nullptr) {
        std::string answer = sdk->GetConfig(key);
        if (!answer.empty()) remoteConfig_->Set(key, answer);
    }
    for (const auto* layer : {&remoteConfig_, &runtimeConfig_, &baseConfig_}) {
        auto value = (*layer)->At(key);
        if (value->IsValid()) return value;
    }
    return bottomConfig_->At(key);
}

void ConfigManager::ApplyConfig() {
    for (const auto& entry : LayeredKeys) {
        auto value = GetValue(entry.key);
        std::visit(
            [&](auto member) {
                auto& field = this->*member;
                using F = std::remove_reference_t<decltype(field)>;
                if constexpr (std::is_same_v<F, bool>)
                    field = value->OptBool(field);
                else if constexpr (std::is_same_v<F, int32_t>)
                    field = value->OptInt(field);
                else
                    field = value->OptString(field);
            },
            entry.field);
    }
    // Saved once after the loop, because ToJson swaps the base layer; this way the lookups of one
    // pass all read the same base.
    SaveInfo(true);
}

void ConfigManager::OnRemoteConfig(const std::shared_ptr<JObject>& json) {
    if (json) {
        remoteConfig_->Merge(json);
        ApplyConfig();
        remoteConfigUpdated_.Emit();
    } else {
        // Even without a payload the fields are looked up again, since GetValue asks the SDK for
        // each key and its answers may have changed.
        ApplyConfig();
    }
    configChanged_.Emit();
}

// The runtime layer is not merged into the saved object; its values get there only through fields
// that ToJson writes, such as IAPEnable. A null json changes no field but still emits
// ConfigChanged.
void ConfigManager::MergeRuntimeConfig(const std::shared_ptr<JObject>& json) {
    if (json) {
        runtimeConfig_->Merge(json);
        ApplyConfig();
        runtimeConfigUpdated_.Emit();
    }
    configChanged_.Emit();
}

void ConfigManager::SetVibrationOn(bool on) {
    isVibrationOn_ = on;
    SaveInfo(true);
}

std::shared_ptr<JObject> ConfigManager::ToJson() {
    auto json = JObject::New();
    json->Set("LogEnable", logEnable_);
    json->Set("ShowFPS", showFPS_);
    json->Set("IsVibrationOn", isVibrationOn_);
    json->Set("FixedLanguage", fixedLanguage_);
    json->Set("IAPEnable", iapEnable_);
    json->Set("IAAEnable", iaaEnable_);
    // Base layer and result are one object, so the merge below also puts the remote values into
    // the base, over a field's value of the same name.
    baseConfig_ = json;
    json->Merge(remoteConfig_);
    return json;
}
