#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/ClientModule.h"
#include "client/EventManager.h"
#include "engine/core/Scheduler.h"

class JObject;

// The player: rating prompt, daily gift, free props, new-player protection and first-entry
// flags, the purchase restore, the remove-ads purchase, the feedback mail and button vibration.
// Saved as "ModPlayer".
class PlayerManager : public ClientModule {
public:
    static constexpr int PraiseWindowId = 1006;
    static constexpr int RemoveAdWindowId = 1008;
    static constexpr double RestoreDelay = 2;
    // Who the feedback mail's subject names.
    static constexpr const char* ProductName = "Klondike Solitaire";

    PlayerManager();
    ~PlayerManager() override;

    // Games started, continued or restarted since the application started or the last
    // interstitial ended; the interstitial pacing reads it.
    int gamesSinceLaunch = 0;

    int FreePropGetCount() const { return freePropGetCount_; }
    int64_t OpenGameTime() const { return openGameTime_; }
    bool HasShowTodayPraise() const { return hasShowTodayPraise_; }
    int LastShowPraiseLevel() const { return lastShowPraiseLevel_; }
    bool HasPraise() const { return hasPraise_; }
    bool HasGetDailyReward() const { return hasGetDailyReward_; }
    bool HasShowFirstInterAd() const { return hasShowFirstInterAd_; }

    // Only while both the build's and the player's vibration switches are on.
    void Vibrate(int milliseconds, int amplitude);

    bool CanShowPraise() const;
    // Shows the rating prompt when it is due and answers whether it did; otherwise onDone (when
    // given) runs at once.
    bool TryShowPraise(const std::function<void()>& onDone);
    void SetHasPraise(bool praised);

    // The head-up display, the "Main" banner and, once for the player, the first interstitial.
    void GoMain(bool showFirstInter);
    // With showWait the player sees the wait and, when nothing came back, "Nothing to Restore".
    void RestorePurchases(bool showWait);
    void OpenFeedbackMail();
    // The address OpenFeedbackMail opens.
    std::string FeedbackAddress() const;

    // Holds while few games were played and little time passed since the first start; once
    // it ends it stays ended.
    bool IsNewPlayer();

    bool IsFreePropUnlimited() const;
    bool CanGetFreeProp() const;
    // Never below 0.
    int GetRemainingFreeProps() const;
    void SetFreePropGetCount(int count);

    // Today's gift, once: recorded as given and flushed before it reaches the bag.
    void ClaimDailyGift();
    // Buys the shop's remove-ads entry; onDone after a successful purchase.
    void BuyRemoveAds(std::function<void()> onDone, int shopId, const std::string& entrance);
    // After an interstitial of a new or restarted game: the remove-ads window, once a day, when
    // enough interstitials finished today and the shop offers the removal.
    void OfferRemoveAds();
    bool IsNetworkAvailable() const;

    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void ResetInfo() override;
    std::shared_ptr<JObject> ToJson() override;

private:
    void OnDailyRefresh(ClientEvent id, const EventArgs& args);
    // What the remove-ads purchase and offer need of the shop.
    static bool ShopCanBuyRemoveAds();
    static bool ShopHasShownRemoveAdToday();
    static void ShopSetRemoveAdShownToday();
    static void ShopBuyRemoveAds(int shopId, const std::string& entrance, std::function<void(bool bought)> onDone);

    int freePropGetCount_ = 0;
    int64_t openGameTime_ = 0;
    bool hasShowTodayPraise_ = false;
    int lastShowPraiseLevel_ = 0;
    bool hasPraise_ = false;
    bool hasGetDailyReward_ = true;
    bool hasShowFirstInterAd_ = false;
    bool isNewPlayer_ = true;

    Engine::TimerHandle restoreTimer_;
    // Cleared when the module goes, so that a store answer arriving later finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
