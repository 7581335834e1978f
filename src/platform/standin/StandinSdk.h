#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ISdkBackend.h"
#include "platform/standin/StandinCloud.h"
#include "platform/standin/StandinOwnedItems.h"
#include "platform/standin/StandinScenario.h"
#include "platform/standin/StandinTrace.h"

class JObject;
class SdkInbox;

// The maker's SDK played in-process from a scenario, for the desktop and for tests. It answers
// as the real one does, by messages posted to the inbox, and never inside the call: every
// answer is queued with a due time on the game's unscaled clock and posted by Advance, which
// StandinSdkDriver calls once a frame. Every call and every message goes to the trace.
class StandinSdk final : public ISdkBackend {
public:
    struct Options {
        // Where the state file and the cloud folder go unless the scenario says otherwise.
        std::filesystem::path dataFolder;
        // Empty: the trace is kept in memory only.
        std::filesystem::path traceFile;
    };

    StandinSdk(SdkInbox& inbox, StandinScenario scenario, Options options);
    ~StandinSdk() override;
    StandinSdk(const StandinSdk&) = delete;
    StandinSdk& operator=(const StandinSdk&) = delete;

    // Posts every answer due by `unscaledNow`, in due order, and writes the trace at most once
    // a second.
    void Advance(double unscaledNow);
    double Now() const { return now_; }
    size_t PendingCount() const { return queue_.size(); }

    // The device's connection, which a script switches. While it is off the stand-in answers as
    // the SDK does without a network: no ad is ready, and store, sign-in and cloud calls fail;
    // a price update waits for the network to come back. What a call answers is settled when
    // it is made, so answers already on their way still arrive. Each switch is traced and logged.
    void SetNetwork(bool on);
    bool NetworkOn() const { return network_; }

    // The game going to the background and back while a full-screen ad plays.
    void SetLifecycleHook(std::function<void(bool paused)> hook) { lifecycle_ = std::move(hook); }

    // Runs action `delay` seconds of the stand-in's clock from now (the scenario's delay when
    // negative), bent by the fault of faultKey: "none" never runs it, "late" runs it after the
    // fault's delay, "malformed" runs it with `malformed` set. For the stand-in's other services.
    void Later(std::string_view faultKey, double delay, std::function<void(bool malformed)> action);

    StandinTrace& Trace() { return trace_; }
    const StandinScenario& Scenario() const { return scenario_; }
    StandinCloud& Cloud() { return cloud_; }
    StandinOwnedItems& Owned() { return owned_; }

    void SetCallback(const ZUVBridgeProxy& proxy) override;
    void Init(int32_t id) override;
    void ReportEvent(std::string_view eventName, std::string_view parameters) override;
    void UpdatePrice(std::string_view products) override;
    void UpdateAdsConfig(std::string_view config) override;
    void Purchases(std::string_view product, int32_t id) override;
    void Consumable(std::string_view product, int32_t id) override;
    void QueryPurchases(std::string_view query, int32_t id) override;
    void CheckSubscription(std::string_view product, int32_t id) override;
    void ShowBannerAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) override;
    void ShowInterAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) override;
    void ShowVideoAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) override;
    void HideBannerAds() override;
    void HideNativeAds() override;
    void HideFloatAds() override;
    void HideBoxAds() override;
    bool IsInterAdsReady(std::string_view placement) override;
    bool IsVideoAdsReady(std::string_view placement) override;
    std::optional<std::string> GetConfig(std::string_view key) override;
    void Vibrator(int32_t durationMs, int32_t amplitude) override;
    void LocalNotification(std::string_view title, std::string_view content, int64_t fireUnixMillis,
                           bool repeat) override;
    void CleanNotification() override;
    void OpenWifiSetting() override;
    std::string GetChannelName() override;
    void Review() override;
    void InitLeaderboard() override;
    void Exit() override;
    void SignIn(std::string_view accountKind, int32_t id) override;
    void SignOut(int32_t id) override;
    void GetCloudFileUrl(std::string_view fileKey, int32_t id) override;
    void GetCloudFileMetadata(std::string_view fileKey, int32_t id) override;
    void UploadCloudFile(std::string_view fileKey, std::string_view filePath, std::string_view metadata,
                         int32_t id) override;
    void DeleteCloudFile(std::string_view fileKey, int32_t id) override;

private:
    // One thing a call brings about, `offset` seconds after the scenario's delay.
    struct Step {
        enum class Kind { Event, Callback, Pause, Resume, Action };
        Kind kind = Kind::Event;
        double offset = 0;
        std::string head;
        std::string content;
        // A malformed message sent without its "|".
        bool noBar = false;
        std::function<void(bool malformed)> action;
        bool malformed = false;
    };
    using Steps = std::vector<Step>;

    static void AddCallback(Steps& steps, int32_t id, double offset, std::string content);
    static void AddEvent(Steps& steps, std::string name, double offset, std::string content);
    // Queues the steps as the fault of faultKey (if any) bends them.
    void Answer(std::string_view faultKey, Steps steps, double delay);
    void Answer(std::string_view faultKey, Steps steps) { Answer(faultKey, std::move(steps), scenario_.delay); }
    // The one numbered answer that most calls bring.
    void AnswerCallback(std::string_view faultKey, int32_t id, std::string content);
    void Release(const Step& step);
    void ShowFullScreenAd(std::string_view method, const StandinScenario::Ad& ad, std::string_view placement,
                          bool video, int32_t startId, int32_t finishId, int32_t clickId);
    // True, and traced, when the network is off for `method`.
    bool Offline(std::string_view method);
    void AnswerPrices(const std::vector<std::string>& storeIds);
    const StandinScenario::Product* ProductOf(std::string_view storeId) const;
    void Call(std::string_view method, std::initializer_list<std::shared_ptr<JToken>> args,
              std::shared_ptr<JToken> result = nullptr);

    SdkInbox& inbox_;
    StandinScenario scenario_;
    StandinTrace trace_;
    StandinOwnedItems owned_;
    StandinCloud cloud_;
    std::function<void(bool)> lifecycle_;
    std::map<std::pair<double, uint64_t>, Step> queue_;
    uint64_t nextSequence_ = 0;
    double now_ = 0;
    double lastFlush_ = 0;
    int32_t orderCount_ = 0;
    bool network_ = true;
    // Store ids whose prices were asked while the network was off.
    std::set<std::string> pricesAskedOffline_;
};
