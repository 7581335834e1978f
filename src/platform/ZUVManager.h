#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/ClientModule.h"
#include "client/ISdkBridge.h"

class ISdkBackend;
class JObject;
class ZUVCallbackRegistry;

// The bridge to the maker's SDK: one wrapper per SDK method, and the module steps that attach
// the SDK (PreLoad) and start it (InitData, which waits for the SDK's answer to "init"). Saves
// nothing.
//
// A call that takes callbacks registers each in argument order; each callback runs at most once,
// one frame after its answer arrives, with the answer's JSON object or null when it carried none.
class ZUVManager : public ClientModule, public ISdkBridge {
public:
    using Callback = std::function<void(const std::shared_ptr<JObject>& answer)>;

    ZUVManager();
    ~ZUVManager() override;

    // How long start-up waits for the answer to "init" before it goes on without the SDK's
    // configuration (a later answer is still merged). For every ZUVManager made afterwards.
    static constexpr double DefaultInitTimeout = 10.0;
    static void SetInitTimeout(double seconds);
    static double InitTimeout();

    // Null before PreLoad.
    ZUVCallbackRegistry* Registry() const { return registry_.get(); }

    // The SDK, resolved at the first call and kept; null when none is installed.
    ISdkBackend* GetJavaObject();
    void AttachSdk();
    void InitSdk(Done done);

    void ReportEvent(const std::string& eventName, const std::shared_ptr<JObject>& parameters);
    // Store id to product type number; the SDK answers later with "IAP.Update".
    void UpdatePrice(const std::shared_ptr<JObject>& products);
    void UpdateAdsConfig(const std::shared_ptr<JObject>& config);
    void Purchase(const std::shared_ptr<JObject>& product, Callback callback);
    void Consume(const std::shared_ptr<JObject>& product, Callback callback);
    void QueryPurchases(const std::shared_ptr<JObject>& query, Callback callback);
    void CheckSubscription(const std::shared_ptr<JObject>& product, Callback callback);
    void ShowBannerAds(const std::string& placement, Callback onStart, Callback onFinish, Callback onClick);
    void ShowInterAds(const std::string& placement, Callback onStart, Callback onFinish, Callback onClick);
    void ShowVideoAds(const std::string& placement, Callback onStart, Callback onFinish, Callback onClick);
    void HideBannerAds();
    void HideNativeAds();
    void HideFloatAds();
    void HideBoxAds();
    bool IsInterAdsReady(const std::string& placement);
    bool IsVideoAdsReady(const std::string& placement);
    // The SDK's text for a configuration key; empty when it has none.
    std::string GetConfig(std::string_view key) override;
    void Vibrate(int32_t durationMs, int32_t amplitude);
    void LocalNotification(const std::string& title, const std::string& content, int64_t fireUnixMillis,
                           bool repeat);
    void CleanNotification();
    void OpenWifiSetting();
    std::string GetChannelName();
    void Review();
    void InitLeaderboard();
    void Exit();
    // "Facebook", "Apple" or "Google".
    void SignIn(const std::string& accountKind, Callback callback);
    void SignOut(Callback callback);
    void GetCloudFileUrl(const std::string& fileKey, Callback callback);
    void GetCloudFileMetadata(const std::string& fileKey, Callback callback);
    void UploadCloudFile(const std::string& fileKey, const std::string& filePath,
                         const std::shared_ptr<JObject>& metadata, Callback callback);
    void DeleteCloudFile(const std::string& fileKey, Callback callback);

    void AddEventListener(std::string name, EventListener listener) override;
    // Answers {"Status": true} at once without asking the SDK; nothing without a callback.
    void ReplyStatusTrue(const Callback& callback);

    void PreLoad(Done done) override;
    void InitData(Done done) override;

private:
    int32_t Register(Callback callback);

    std::unique_ptr<ZUVCallbackRegistry> registry_;
    ISdkBackend* javaObject_ = nullptr;
    bool resolved_ = false;
};
