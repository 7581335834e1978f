#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/ClientModule.h"
#include "client/EventManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "platform/AdFailReason.h"
#include "platform/AdType.h"

class JObject;

// Ads: when banners, interstitials and rewarded videos are asked of the SDK, the player's
// ads-removed state, the finished-ad counters, every ad step to analytics, and the tip or
// message box when a video cannot play. Saved as "ModAd".
//
// A player without ads gets neither a banner nor an interstitial, whatever the placement;
// rewarded videos stay, as the player asks for them. The ad state follows the purchase module's
// subscription state only after a round in which every check answered.
class AdManager : public ClientModule {
public:
    // Each ad callback is told whether its step happened.
    using AdCallback = std::function<void(bool)>;

    static constexpr float DefaultBannerHeight = 165;
    // How long a rewarded video may take to start before it counts as not started.
    static constexpr double DefaultVideoStartTimeout = 15;
    // For tests; 0 or less restores the default.
    static void SetVideoStartTimeout(double seconds);
    static double VideoStartTimeout();

    AdManager();
    ~AdManager() override;

    bool IsAdFree() const { return isRemoveAd_; }
    // The SDK shows banners ("IsShowBannerAd" is "1"), ads are on, and the screen is upright or
    // near-square.
    bool IsBannerAllowed();
    // The SDK's "BannerAdHeight" in canvas units; DefaultBannerHeight when it has none, or one
    // that is no number, not finite, negative or over a quarter of the canvas height.
    float GetBannerHeight();

    void ShowBanner(const std::string& placement, AdCallback onStart = {}, AdCallback onFinish = {},
                    AdCallback onClick = {});
    void HideBanner();

    // The pacing rules; a set skipNextResumeInter is used up by the asking.
    bool CanShowInter(const std::string& placement, bool isResume);
    // Refused (onStart(false), nothing asked of the SDK) when ads are off, or when checkRules
    // and the pacing rules say no.
    void ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish, AdCallback onClick,
                   bool isResume, bool checkRules);
    bool IsInterReady(const std::string& placement);
    bool IsVideoReady(const std::string& placement);
    // The rewarded video; onFinish(true) only when it was watched to the end, and onFinish(false)
    // in every other case: not ready, not started (or not within VideoStartTimeout), closed
    // early, or asked while another video runs.
    void ShowVideo(const std::string& placement, AdCallback onStart, AdCallback onFinish, AdCallback onClick);
    bool IsVideoRunning() const { return videoRunning_; }
    void ShowAdFailTip(AdFailReason reason);

    // Ads off or on for good, saved at once and told to the SDK.
    void RemoveAds();
    void RestoreAds();
    void UpdateAdsConfig();
    void HideNative();
    void HideFloat();
    void HideBox();

    bool IsSplashEnded() const { return isSplashEnded_; }
    bool IsBannerShowing() const { return isBannerShowing_; }
    int32_t VideoFinishCount() const { return videoFinishCount_; }
    int32_t NativeFinishCount() const { return nativeFinishCount_; }
    int32_t InterDailyFinishCount() const { return interDailyFinishCount_; }
    int64_t LastInterTime() const { return lastInterTime_; }
    int64_t PauseTime() const { return pauseTime_; }

    // An ad was just opened, or the player module is about to open the feedback mail: the next
    // return to the foreground opens no interstitial.
    bool skipNextResumeInter = false;

    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void ResetInfo() override;
    void OnPause(bool paused) override;
    std::shared_ptr<JObject> ToJson() override;

private:
    void SendBannerRefresh();
    void OnDailyRefresh(ClientEvent id, const EventArgs& args);
    void FollowSubscription();
    // Ends the running video with onFinish(false) when `serial` is still the one running.
    void FailVideoStart(uint64_t serial, const AdCallback& onStart, const AdCallback& onFinish);

    bool isRemoveAd_ = false;
    bool isBannerShowing_ = false;
    bool isSplashEnded_ = false;
    int32_t videoFinishCount_ = 0;
    int32_t nativeFinishCount_ = 0;
    int32_t interDailyFinishCount_ = 0;
    int64_t lastInterTime_ = 0;
    int64_t pauseTime_ = 0;

    bool videoRunning_ = false;
    uint64_t videoSerial_ = 0;
    Engine::TimerHandle videoStartTimer_;
    std::string loggedBadHeight_;
    Engine::Subscription subscriptionFollow_;
    // Cleared when the module goes, so that an SDK answer arriving later finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
