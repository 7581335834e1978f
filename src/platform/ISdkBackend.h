#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ZUVBridgeProxy;

// The maker's SDK as the game sees it: one call per SDK method, named after it. JSON arguments
// are the text of a JSON object; "id" arguments are callback ids from the bridge's registry,
// -1 for a slot without a callback. Answers never come back from a call: the SDK posts them
// later as text messages to the inbox it was given (events "Name|{json}", callbacks "id|{json}").
// On a phone a JNI back-end implements this; on the desktop and in tests, the stand-in.
class ISdkBackend {
public:
    virtual ~ISdkBackend() = default;

    // The SDK the bridge resolves at its first call; null when none is installed (then the
    // bridge calls nothing and nothing answers). The caller keeps ownership.
    static void Install(ISdkBackend* backend);
    static ISdkBackend* Installed();

    virtual void SetCallback(const ZUVBridgeProxy& proxy) = 0;
    virtual void Init(int32_t id) = 0;
    virtual void ReportEvent(std::string_view eventName, std::string_view parameters) = 0;
    virtual void UpdatePrice(std::string_view products) = 0;
    virtual void UpdateAdsConfig(std::string_view config) = 0;
    virtual void Purchases(std::string_view product, int32_t id) = 0;
    virtual void Consumable(std::string_view product, int32_t id) = 0;
    virtual void QueryPurchases(std::string_view query, int32_t id) = 0;
    virtual void CheckSubscription(std::string_view product, int32_t id) = 0;
    virtual void ShowBannerAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) = 0;
    virtual void ShowInterAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) = 0;
    virtual void ShowVideoAds(std::string_view placement, int32_t startId, int32_t finishId, int32_t clickId) = 0;
    virtual void HideBannerAds() = 0;
    virtual void HideNativeAds() = 0;
    virtual void HideFloatAds() = 0;
    virtual void HideBoxAds() = 0;
    virtual bool IsInterAdsReady(std::string_view placement) = 0;
    virtual bool IsVideoAdsReady(std::string_view placement) = 0;
    // Empty when the SDK has no value (null on the Java side).
    virtual std::optional<std::string> GetConfig(std::string_view key) = 0;
    virtual void Vibrator(int32_t durationMs, int32_t amplitude) = 0;
    virtual void LocalNotification(std::string_view title, std::string_view content, int64_t fireUnixMillis,
                                   bool repeat) = 0;
    virtual void CleanNotification() = 0;
    virtual void OpenWifiSetting() = 0;
    virtual std::string GetChannelName() = 0;
    virtual void Review() = 0;
    virtual void InitLeaderboard() = 0;
    virtual void Exit() = 0;
    virtual void SignIn(std::string_view accountKind, int32_t id) = 0;
    virtual void SignOut(int32_t id) = 0;
    virtual void GetCloudFileUrl(std::string_view fileKey, int32_t id) = 0;
    virtual void GetCloudFileMetadata(std::string_view fileKey, int32_t id) = 0;
    virtual void UploadCloudFile(std::string_view fileKey, std::string_view filePath, std::string_view metadata,
                                 int32_t id) = 0;
    virtual void DeleteCloudFile(std::string_view fileKey, int32_t id) = 0;
};
