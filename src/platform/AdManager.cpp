/*
 * Decides when banners, interstitials and rewarded videos may be shown, passes the requests to the
 * ZUV manager and turns its answers into analytics events and caller callbacks. Interstitials go
 * through rules on time, games and pauses, and the end of a video restarts their spacing too,
 * through lastInterTime_. skipNextResumeInter keeps the return from a full-screen ad from bringing
 * up another one. A video has a running flag, a serial number and a start timer, so a late start
 * or finish answer cannot act for a newer video. InitInfo loads the saved state before it follows
 * the subscription, and ToJson writes the same keys back.
 */
#include "platform/AdManager.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/GameUtil.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "platform/AnalyticsEvent.h"
#include "platform/AnalyticsManager.h"
#include "platform/IAPManager.h"
#include "platform/IAdHost.h"
#include "platform/ITipView.h"
#include "platform/NetworkReachability.h"
#include "platform/ZUVManager.h"

namespace {

double g_videoStartTimeout = AdManager::DefaultVideoStartTimeout;

// A pause that began this close to the end of an ad was caused by that ad.
constexpr int64_t AdPauseSlackSeconds = 3;

// Gives null while there is no client, so callers fetch it afresh for each use and check it.
ZUVManager* Zuv() { return Client::Inst != nullptr ? Client::Inst->ZUV : nullptr; }
ConfigManager* Config() { return Client::Inst != nullptr ? Client::Inst->Config : nullptr; }

void SendAdEvent(const AnalyticsEvent& event, AdType type, const std::string& placement) {
    event.Send({"ad_adtype", std::string(AdTypeName(type)), "ad_reason", placement});
}

// Callers may leave a callback empty; OnPause passes nullptr for all three.
void Call(const AdManager::AdCallback& callback, bool value) {
    if (callback) callback(value);
}

// Takes a width to height ratio from 0.7 up to, but not including, 1.4 as square: 1536 x 2048
// gives 0.75 and passes, 1920 x 1080 gives 1.78 and does not. The height is checked first because
// it is the divisor.
bool IsSquareScreen() {
    const Engine::World* world = GameUtil::CurrentWorld();
    if (world == nullptr || world->Screen().Height() <= 0) return false;
    const float r = static_cast<float>(world->Screen().Width()) / static_cast<float>(world->Screen().Height());
    return r >= 0.7f && r < 1.4f;
}

bool BannerFitsScreen() { return GameUtil::IsPortrait() || IsSquareScreen(); }

}  // namespace

void AdManager::SetVideoStartTimeout(double seconds) {
    // Zero, negative values and NaN all fail the comparison and bring back the default. The value
    // is shared by the whole process and is read when a video is requested, so a change does not
    // touch a timer already running.
    g_videoStartTimeout = seconds > 0 ? seconds : DefaultVideoStartTimeout;
}

double AdManager::VideoStartTimeout() { return g_videoStartTimeout; }

AdManager::AdManager() : ClientModule("ModAd") {}

// Answers from the ad layer can arrive after this object is gone. The lambdas that use its members
// therefore hold a weak pointer to alive_ and test whether it has expired before they touch them.
AdManager::~AdManager() {
    *alive_ = false;
    videoStartTimer_.Cancel();
}

bool AdManager::IsBannerAllowed() {
    if (isRemoveAd_) return false;
    ZUVManager* zuv = Zuv();
    // Only the exact text "1" switches banners on; an unset or different value keeps them off.
    if (zuv == nullptr || zuv->GetConfig("IsShowBannerAd") != "1") return false;
    return BannerFitsScreen();
}

// Reads the banner height from the configuration and falls back to the default when the text is
// unset or unusable. An unset value is normal and is not logged.
float AdManager::GetBannerHeight() {
    ZUVManager* zuv = Zuv();
    const std::string text = zuv != nullptr ? zuv->GetConfig("BannerAdHeight") : std::string();
    if (text.empty()) return DefaultBannerHeight;
    float height = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), height);
    const Engine::World* world = GameUtil::CurrentWorld();
    // Without a world the canvas is taken as 1920 high, which puts the limit at 480.
    const float limit = world != nullptr ? world->Screen().CanvasSize().y / 4 : 1920.0f / 4;
    const bool parsed = ec == std::errc() && end == text.data() + text.size();
    // The whole text must be a number: "150px" stops at the "p" and is refused, as is " 150",
    // since from_chars skips no white space. It does accept "inf", hence the test for a finite
    // value. On a canvas 1920 high, "480" passes and "500" gives the default.
    if (parsed && std::isfinite(height) && height >= 0 && height <= limit) return height;
    // Asked on every refresh of the display: one line per bad value.
    if (text != loggedBadHeight_) {
        loggedBadHeight_ = text;
        Client::LogError("[ModAd] BannerAdHeight \"" + text + "\" is no height of 0 to a quarter of the screen; " +
                         std::to_string(static_cast<int>(DefaultBannerHeight)) + " is used");
    }
    return DefaultBannerHeight;
}

void AdManager::SendBannerRefresh() {
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->Dispatch(ClientEvent::BannerAdRefresh, {IsBannerAllowed()});
}

void AdManager::ShowBanner(const std::string& placement, AdCallback onStart, AdCallback onFinish, AdCallback onClick) {
    if (isRemoveAd_ || !BannerFitsScreen()) return;
    ZUVManager* zuv = Zuv();
    if (zuv == nullptr) return;
    SendAdEvent(AnalyticsEvent::AdView, AdType::Banner, placement);
    // Marks that a banner was asked for, before any answer has come; HideBanner clears it.
    isBannerShowing_ = true;
    std::weak_ptr<bool> alive = alive_;
    zuv->ShowBannerAds(
        placement,
        [placement, onStart = std::move(onStart)](const std::shared_ptr<JObject>&) {
            SendAdEvent(AnalyticsEvent::AdShow, AdType::Banner, placement);
            Call(onStart, true);
        },
        [placement, onFinish = std::move(onFinish)](const std::shared_ptr<JObject>&) {
            SendAdEvent(AnalyticsEvent::AdFinish, AdType::Banner, placement);
            Call(onFinish, true);
        },
        [placement, onClick = std::move(onClick)](const std::shared_ptr<JObject>&) {
            SendAdEvent(AnalyticsEvent::AdClick, AdType::Banner, placement);
            Call(onClick, true);
        });
}

void AdManager::HideBanner() {
    isBannerShowing_ = false;
    if (ZUVManager* zuv = Zuv()) zuv->HideBannerAds();
    SendBannerRefresh();
}

// Judges whether an interstitial may be shown now. This is more than a question: it uses up
// skipNextResumeInter, so two calls in a row can give different answers. After the common
// refusals, a return to the game is judged by how long the player was away, and other placements
// by the time and games since the last ad.
bool AdManager::CanShowInter(const std::string& placement, bool isResume) {
    if (skipNextResumeInter) {
        skipNextResumeInter = false;
        return false;
    }
    const IAPManager* iap = Client::Inst != nullptr ? Client::Inst->IAP : nullptr;
    if (iap != nullptr && iap->IsPurchasing()) return false;
    if (isRemoveAd_) return false;
    if (!IsInterReady(placement)) return false;
    IAdHost& host = IAdHost::Current();
    if (host.IsNewPlayer()) return false;
    const ConfigManager* config = Config();
    const int64_t now = GameUtil::NowSeconds();
    if (isResume) {
        const int64_t sleep = config != nullptr ? config->IsSleepTime() : 30;
        if (now - pauseTime_ < sleep) return false;
        // The pause may be recorded just before or just after the ad's end, hence the absolute
        // difference. With an ad ended at 1000, a pause at 1002 belongs to the ad and is refused;
        // one at 1010 counts as the player leaving.
        return std::llabs(pauseTime_ - lastInterTime_) > AdPauseSlackSeconds;
    }
    const int64_t spacing = config != nullptr ? config->IsTime() : 120;
    // Either condition is enough. With the fallback values of 120 seconds and 2 games, 60 seconds
    // after the last ad an interstitial is refused after 1 game and allowed after 2.
    if (now - lastInterTime_ >= spacing) return true;
    const int32_t games = config != nullptr ? config->IsLevel() : 2;
    return host.GamesSinceLaunch() >= games;
}

// Asks for an interstitial. A refusal reaches the caller as onStart(false) alone, and onFinish is
// not called. With checkRules off the spacing and pause rules are passed over, but removed ads
// still refuse.
void AdManager::ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish, AdCallback onClick,
                          bool isResume, bool checkRules) {
    if (isRemoveAd_) {
        // Whatever the placement: a player without ads is never shown one, rules or none.
        LogStep("Interstitial at " + placement + " refused: ads are removed");
        Call(onStart, false);
        return;
    }
    if (checkRules && !CanShowInter(placement, isResume)) {
        Call(onStart, false);
        return;
    }
    ZUVManager* zuv = Zuv();
    if (zuv == nullptr) {
        Call(onStart, false);
        return;
    }
    SendAdEvent(AnalyticsEvent::AdView, AdType::Inter, placement);
    // Raised before the request, so that a start answer arriving within the call can still clear
    // it; raised afterwards, it would undo that.
    skipNextResumeInter = true;
    std::weak_ptr<bool> alive = alive_;
    zuv->ShowInterAds(
        placement,
        [this, alive, placement, onStart = std::move(onStart)](const std::shared_ptr<JObject>& answer) {
            // A null answer means that no ad was shown, so the show event is not sent.
            if (answer) SendAdEvent(AnalyticsEvent::AdShow, AdType::Inter, placement);
            // No ad went full screen, so no return to the game is on its way to use the flag up.
            if (!answer && !alive.expired()) skipNextResumeInter = false;
            Call(onStart, answer != nullptr);
        },
        [this, alive, placement, onFinish = std::move(onFinish)](const std::shared_ptr<JObject>&) {
            if (alive.expired()) return;
            // Both halves of the spacing rule start again here: the time since the last ad and the
            // games played.
            lastInterTime_ = GameUtil::NowSeconds();
            IAdHost::Current().ResetGamesSinceLaunch();
            ++interDailyFinishCount_;
            SendAdEvent(AnalyticsEvent::AdFinish, AdType::Inter, placement);
            Call(onFinish, true);
        },
        [placement, onClick = std::move(onClick)](const std::shared_ptr<JObject>&) {
            SendAdEvent(AnalyticsEvent::AdClick, AdType::Inter, placement);
            Call(onClick, true);
        });
}

bool AdManager::IsInterReady(const std::string& placement) {
    ZUVManager* zuv = Zuv();
    return zuv != nullptr && zuv->IsInterAdsReady(placement);
}

bool AdManager::IsVideoReady(const std::string& placement) {
    ZUVManager* zuv = Zuv();
    return zuv != nullptr && zuv->IsVideoAdsReady(placement);
}

void AdManager::ShowVideo(const std::string& placement, AdCallback onStart, AdCallback onFinish, AdCallback onClick) {
    // Only one video may run at a time. A refusal answers both callbacks with false, so a caller
    // waiting on onFinish is not left hanging.
    if (videoRunning_) {
        Client::LogError("[ModAd] Video at " + placement + " refused: another video is still running");
        Call(onStart, false);
        Call(onFinish, false);
        return;
    }
    // Sent before the readiness check, so requests that find no video loaded are counted as well.
    SendAdEvent(AnalyticsEvent::AdView, AdType::Video, placement);
    ZUVManager* zuv = Zuv();
    if (zuv == nullptr || !IsVideoReady(placement)) {
        ShowAdFailTip(AdFailReason::NotReady);
        Call(onStart, false);
        Call(onFinish, false);
        return;
    }
    videoRunning_ = true;
    // Tells this request from earlier ones. If video 4 timed out and video 5 is running, a late
    // answer for 4 finds videoRunning_ set, and only the differing serial keeps it from being
    // taken for 5.
    const uint64_t serial = ++videoSerial_;
    skipNextResumeInter = true;
    std::weak_ptr<bool> alive = alive_;
    if (Client::Inst != nullptr) {
        // Started before the request goes out, so an answer that comes within ShowVideoAds finds a
        // timer to cancel. The callbacks are copied here because the start and finish lambdas need
        // them too.
        videoStartTimer_ = Client::Inst->GetWorld().Timers().After(
            g_videoStartTimeout,
            [this, alive, serial, placement, onStart, onFinish] {
                if (alive.expired()) return;
                Client::LogError("[ModAd] Video at " + placement + " did not start in time");
                FailVideoStart(serial, onStart, onFinish);
            },
            Engine::ClockKind::Unscaled);
    }
    zuv->ShowVideoAds(
        placement,
        [this, alive, serial, placement, onStart, onFinish](const std::shared_ptr<JObject>& answer) {
            if (alive.expired()) return;
            if (!videoRunning_ || serial != videoSerial_) {
                LogStep("Video at " + placement + " answered after it was given up");
                return;
            }
            videoStartTimer_.Cancel();
            if (!answer) {
                // videoRunning_ must still be set here, as FailVideoStart does nothing once it is
                // cleared.
                FailVideoStart(serial, onStart, onFinish);
                return;
            }
            SendAdEvent(AnalyticsEvent::AdShow, AdType::Video, placement);
            Call(onStart, true);
        },
        [this, alive, serial, placement, onFinish](const std::shared_ptr<JObject>& answer) {
            if (alive.expired()) return;
            if (!videoRunning_ || serial != videoSerial_) {
                LogStep("Video at " + placement + " answered after it was given up");
                return;
            }
            // Covers a finish that arrives without a start answer before it; otherwise the timer
            // would stay armed.
            videoStartTimer_.Cancel();
            // Cleared before the caller hears of the end, so that onFinish may ask for another
            // video at once without being refused.
            videoRunning_ = false;
            lastInterTime_ = GameUtil::NowSeconds();
            // The reward depends on a true "Status". A null answer, or one without that key,
            // counts as closed early.
            if (answer && answer->OptBool("Status", false)) {
                // Raised first, so the impression is reported with this video included: the first
                // one is number 1.
                ++videoFinishCount_;
                if (Client::Inst != nullptr && Client::Inst->Analytics != nullptr)
                    Client::Inst->Analytics->OnAdImpression(AdType::Video, videoFinishCount_);
                SendAdEvent(AnalyticsEvent::AdFinish, AdType::Video, placement);
                Call(onFinish, true);
                return;
            }
            ShowAdFailTip(AdFailReason::NotFinish);
            Call(onFinish, false);
        },
        [placement, onClick = std::move(onClick)](const std::shared_ptr<JObject>&) {
            SendAdEvent(AnalyticsEvent::AdClick, AdType::Video, placement);
            Call(onClick, true);
        });
}

// Reached from the start timer and from a null start answer. Whichever comes first clears
// videoRunning_, and the other then returns at the check, so the callbacks are told of the failure
// once.
void AdManager::FailVideoStart(uint64_t serial, const AdCallback& onStart, const AdCallback& onFinish) {
    if (!videoRunning_ || serial != videoSerial_) return;
    videoRunning_ = false;
    videoStartTimer_.Cancel();
    // Nothing went full screen, so no return to the game comes to use the flag up.
    skipNextResumeInter = false;
    ShowAdFailTip(AdFailReason::NotReady);
    Call(onStart, false);
    Call(onFinish, false);
}

// Picks the message by cause. A video closed early gets a tip; one that was not ready gets a tip
// when the network is reachable, and otherwise a message whose button opens the Wi-Fi settings.
void AdManager::ShowAdFailTip(AdFailReason reason) {
    if (reason == AdFailReason::NotFinish) {
        ITipView::Current().ShowTip(GameUtil::Localize("Ad video not finished"));
        return;
    }
    if (NetworkReachability::IsReachable()) {
        ITipView::Current().ShowTip(GameUtil::Localize("Ad is not Ready"));
        return;
    }
    IAdHost::Current().ShowMessage(GameUtil::Localize("NO WIFI!\nPlease check your internet connection."),
                                   GameUtil::Localize("CHECK"), [] {
                                       // Looked up when the button is pressed, since the manager
                                       // may be gone by then.
                                       if (ZUVManager* zuv = Zuv()) zuv->OpenWifiSetting();
                                   });
}

void AdManager::RemoveAds() {
    LogStep("RemoveAds");
    // Must be set before HideBanner, whose refresh event carries IsBannerAllowed(); listeners then
    // learn that banners are no longer allowed.
    isRemoveAd_ = true;
    HideBanner();
    SaveInfo(true);
    UpdateAdsConfig();
}

void AdManager::RestoreAds() {
    LogStep("RestoreAds");
    isRemoveAd_ = false;
    if (isBannerShowing_) ShowBanner("Recover");
    SaveInfo(true);
    UpdateAdsConfig();
}

void AdManager::UpdateAdsConfig() {
    ZUVManager* zuv = Zuv();
    if (zuv == nullptr) return;
    auto config = JObject::New();
    config->Set("IsRemoveAds", IsAdFree());
    zuv->UpdateAdsConfig(config);
}

void AdManager::HideNative() {
    if (ZUVManager* zuv = Zuv()) zuv->HideNativeAds();
}

void AdManager::HideFloat() {
    if (ZUVManager* zuv = Zuv()) zuv->HideFloatAds();
}

void AdManager::HideBox() {
    if (ZUVManager* zuv = Zuv()) zuv->HideBoxAds();
}

void AdManager::InitData(Done done) {
    if (ZUVManager* zuv = Zuv()) {
        std::weak_ptr<bool> alive = alive_;
        // These two listeners use nothing of this object, so they need no alive test.
        zuv->AddEventListener("Ad.Start", [](const std::shared_ptr<JObject>&) { IAdHost::Current().Silence(true); });
        zuv->AddEventListener("Ad.End", [](const std::shared_ptr<JObject>&) { IAdHost::Current().Silence(false); });
        zuv->AddEventListener("Ad.Banner", [this, alive](const std::shared_ptr<JObject>&) {
            if (!alive.expired()) SendBannerRefresh();
        });
        zuv->AddEventListener("Ad.Splash", [this, alive](const std::shared_ptr<JObject>&) {
            if (alive.expired()) return;
            // Set before the event goes out, so a listener that asks about the splash already
            // finds it ended.
            isSplashEnded_ = true;
            if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
                Client::Inst->Event->Dispatch(ClientEvent::SplashAdRefresh, {true});
        });
    }
    ClientModule::InitData(std::move(done));
}

void AdManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    // Without saved data an empty object stands in, and the fallbacks below apply: ads on and
    // counts of 0.
    auto saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    isRemoveAd_ = saved->OptBool("IsRemoveAd", false);
    // Reads a saved count and keeps it from going below 0: a stored -3 is logged and becomes 0.
    auto count = [&](std::string_view key) {
        const int32_t value = saved->OptInt(key, 0);
        if (value >= 0) return value;
        Client::LogError("[ModAd] Saved " + std::string(key) + " " + std::to_string(value) + " is below 0; 0 is used");
        return 0;
    };
    videoFinishCount_ = count("VideoFinishCount");
    nativeFinishCount_ = count("NativeFinishCount");
    interDailyFinishCount_ = count("InterDailyFinishCount");
    skipNextResumeInter = false;
    // Counts the start as an ad just shown, so the first interstitial outside a resume waits for
    // the full spacing or for enough games.
    lastInterTime_ = GameUtil::NowSeconds();
    AnalyticsEvent::UserProperty.Send({"if_no_ads", IsAdFree()});
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->AddListener<&AdManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
    // Comes after isRemoveAd_ is loaded, because the handler compares the subscription state with
    // it.
    FollowSubscription();
    ClientModule::InitInfo(allModInfo, std::move(done));
}

// Only a round in which every check answered reaches here, so a subscriber who starts offline
// keeps the ads off that the last good round (saved) decided.
void AdManager::FollowSubscription() {
    IAPManager* iap = Client::Inst != nullptr ? Client::Inst->IAP : nullptr;
    if (iap == nullptr) return;
    std::weak_ptr<bool> alive = alive_;
    subscriptionFollow_ = iap->SubscriptionStateKnown().Connect([this, alive](SubscriptionState state) {
        if (alive.expired()) return;
        // Acts only when the state and the flag disagree, so a repeated Active does not hide
        // banners and save again. A state that is neither Active nor Inactive changes nothing.
        if (state == SubscriptionState::Active && !isRemoveAd_)
            RemoveAds();
        else if (state == SubscriptionState::Inactive && isRemoveAd_)
            RestoreAds();
    });
}

void AdManager::ResetInfo() {
    HideBanner();
    HideNative();
    HideFloat();
    HideBox();
    subscriptionFollow_ = {};
    ClientModule::ResetInfo();
}

void AdManager::OnDailyRefresh(ClientEvent, const EventArgs&) {
    // Only the daily count starts over; the video and native counts run on. Saving at once keeps a
    // restart from bringing back the old day's count.
    interDailyFinishCount_ = 0;
    SaveInfo(true);
}

// Records when the game goes away and, on return, offers an interstitial under the resume rules.
// With a pause at 1000, a sleep time of 30 and the last ad at 900, a return at 1020 shows none,
// while one at 1045 passes the time rules.
void AdManager::OnPause(bool paused) {
    if (paused) {
        pauseTime_ = GameUtil::NowSeconds();
        ClientModule::OnPause(paused);
        return;
    }
    if (pauseTime_ == 0) {
        // Without the time it went away, the sleep rule cannot be judged: no interstitial.
        Client::LogError("[ModAd] Resumed without a recorded pause; no interstitial");
    } else {
        ShowInter("AppResume", nullptr, nullptr, nullptr, true, true);
    }
    // Cleared after ShowInter, which reads it through CanShowInter. Zero stands for no recorded
    // pause, so a second resume without a pause takes the error branch above.
    pauseTime_ = 0;
    skipNextResumeInter = false;
    ClientModule::OnPause(paused);
}

std::shared_ptr<JObject> AdManager::ToJson() {
    AnalyticsEvent::UserProperty.Send({"if_no_ads", IsAdFree()});
    auto json = JObject::New();
    // The keys must match those InitInfo reads; a key changed on one side alone would load as its
    // fallback.
    json->Set("IsRemoveAd", isRemoveAd_);
    json->Set("VideoFinishCount", videoFinishCount_);
    json->Set("NativeFinishCount", nativeFinishCount_);
    json->Set("InterDailyFinishCount", interDailyFinishCount_);
    return json;
}
