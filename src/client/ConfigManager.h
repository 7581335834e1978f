#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/ClientModule.h"
#include "engine/core/Signal.h"

class JObject;
class JToken;

// The game's tunable values: feature switches, links, ad pacing and thresholds, each kept in a
// typed field. A layered value is looked up, in this order, in the SDK's answer for the key, the
// remote layer ("Config.Update"), the runtime layer (the SDK's start-up "Config", purchase
// prices), the base layer (the saved fields, and during start-up the previous run's saved
// object) and last the packaged resource "Client/Config" with the previous run's saved values
// over it. A key that no layer has keeps its field's value.
// Saved as "ModConfig".
class ConfigManager : public ClientModule {
public:
    ConfigManager();
    ~ConfigManager() override;

    const std::string& Version() const { return version_; }
    int32_t VersionCode() const { return versionCode_; }
    bool LogEnable() const { return logEnable_; }
    bool ShowFPS() const { return showFPS_; }
    int32_t FixedLanguage() const { return fixedLanguage_; }
    bool IsVibrationOn() const { return isVibrationOn_; }
    bool IAPEnable() const { return iapEnable_; }
    bool IAAEnable() const { return iaaEnable_; }
    bool VibrationEnable() const { return vibrationEnable_; }
    bool LeaderboardEnable() const { return leaderboardEnable_; }
    bool EmailEnable() const { return emailEnable_; }
    bool ReviewEnable() const { return reviewEnable_; }
    bool ExitEnable() const { return exitEnable_; }
    bool CloudArchiveEnable() const { return cloudArchiveEnable_; }
    bool FloatAdEnable() const { return floatAdEnable_; }
    bool ButtonAdEnable() const { return buttonAdEnable_; }
    bool MoreGameEnable() const { return moreGameEnable_; }
    bool FirstInterEnable() const { return firstInterEnable_; }
    bool ADPolicyEnable() const { return adPolicyEnable_; }
    const std::string& TermsUrl() const { return termsUrl_; }
    const std::string& PrivacyUrl() const { return privacyUrl_; }
    const std::string& EmailUrl() const { return emailUrl_; }
    int32_t IsLevel() const { return isLevel_; }
    int32_t IsTime() const { return isTime_; }
    int32_t IsSafeLevel() const { return isSafeLevel_; }
    int32_t IsSafeTime() const { return isSafeTime_; }
    int32_t IsSleepTime() const { return isSleepTime_; }
    int32_t IsShowRemove() const { return isShowRemove_; }
    int32_t RateOpen() const { return rateOpen_; }
    int32_t RateOpenFrequency() const { return rateOpenFrequency_; }
    int32_t FreePropCount() const { return freePropCount_; }
    int32_t OfferRefreshDay() const { return offerRefreshDay_; }
    int32_t DailyGiftCount() const { return dailyGiftCount_; }
    int32_t FailMoveCount() const { return failMoveCount_; }
    int32_t UnlockTask() const { return unlockTask_; }

    // The build's own values ("Version", "VersionCode", the log, meter and language switches,
    // "IAPEnable", "IAAEnable"); json becomes the base layer.
    void SetConfig(const std::shared_ptr<JObject>& json);
    // The value of a key from the layers; a JNone when no layer has it.
    std::shared_ptr<JToken> GetValue(const std::string& key);
    void MergeRuntimeConfig(const std::shared_ptr<JObject>& json);
    void OnRemoteConfig(const std::shared_ptr<JObject>& json);
    // Every layered field from the layers, then a save.
    void ApplyConfig();
    // The player's own setting, never taken from a layer.
    void SetVibrationOn(bool on);

    // After every merge into a layer; after a runtime merge; after a remote update.
    Engine::Signal<>& ConfigChanged() { return configChanged_; }
    Engine::Signal<>& RuntimeConfigUpdated() { return runtimeConfigUpdated_; }
    Engine::Signal<>& RemoteConfigUpdated() { return remoteConfigUpdated_; }

    void PreLoad(Done done) override;
    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    std::shared_ptr<JObject> ToJson() override;

private:
    struct LayeredKey;
    static const LayeredKey LayeredKeys[];

    // The packaged resource, with the values the previous run saved (its remote ones) over it.
    std::shared_ptr<JObject> bottomConfig_;
    std::shared_ptr<JObject> baseConfig_;
    std::shared_ptr<JObject> runtimeConfig_;
    std::shared_ptr<JObject> remoteConfig_;

    std::string version_ = "1.0.0";
    int32_t versionCode_ = 1000000;
    bool logEnable_ = false;
    bool showFPS_ = false;
    int32_t fixedLanguage_ = 43;
    bool isVibrationOn_ = true;
    bool iapEnable_ = true;
    bool iaaEnable_ = true;
    bool vibrationEnable_ = true;
    bool leaderboardEnable_ = true;
    bool emailEnable_ = true;
    bool reviewEnable_ = true;
    bool exitEnable_ = true;
    bool cloudArchiveEnable_ = true;
    bool floatAdEnable_ = false;
    bool buttonAdEnable_ = true;
    bool moreGameEnable_ = false;
    bool firstInterEnable_ = true;
    bool adPolicyEnable_ = false;
    std::string termsUrl_ = "https://klondike.example.com/terms";
    std::string privacyUrl_ = "https://klondike.example.com/privacy";
    std::string emailUrl_ = "support@klondike.example.com";
    int32_t isLevel_ = 2;
    int32_t isTime_ = 120;
    int32_t isSafeLevel_ = 2;
    int32_t isSafeTime_ = 120;
    int32_t isSleepTime_ = 30;
    int32_t isShowRemove_ = 2;
    int32_t rateOpen_ = 5;
    int32_t rateOpenFrequency_ = 10;
    int32_t freePropCount_ = -1;
    int32_t offerRefreshDay_ = 6;
    int32_t dailyGiftCount_ = 2;
    int32_t failMoveCount_ = 50;
    int32_t unlockTask_ = 1;

    Engine::Signal<> configChanged_;
    Engine::Signal<> runtimeConfigUpdated_;
    Engine::Signal<> remoteConfigUpdated_;
};
