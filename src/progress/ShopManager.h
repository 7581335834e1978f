#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/ClientModule.h"
#include "client/EventManager.h"
#include "client/ShopItemData.h"
#include "engine/core/Subscription.h"
#include "platform/IAPManager.h"
#include "platform/IPurchaseDelivery.h"
#include "progress/ShopItem.h"

class JArray;

// The shop: one ShopItem per row of the shop table, bought with money, a rewarded video or for
// free, and delivered into the bag. Keeps how often each entry was taken, refreshes the offers,
// and keeps the remove-ads subscriptions (1001 to 1003) in step with the ad module. Saved as
// "ModShop": {"<entry id>": <the entry's JSON>, ..., "HasDailyShow", "HasRemoveAdDailyShow",
// "DeliveredStoreIds"}.
//
// Subscription checks only set state: running subscriptions are never delivered again by them.
// A restore delivers a non-consumable or subscription only when its store id is not yet
// recorded as delivered; the record is saved before the goods are granted.
class ShopManager : public ClientModule {
public:
    using OnDone = ShopItem::OnDone;

    static constexpr int32_t WeeklyId = 1001;
    static constexpr int32_t MonthlyId = 1002;
    static constexpr int32_t YearlyId = 1003;

    ShopManager();
    ~ShopManager() override;

    ShopItem* GetItem(int32_t id);
    // The entries of that type offered now, by OrderIndex.
    std::vector<ShopItem*> GetItemsByType(ShopItemType type);
    // The first offered entry of that type whose first good is that item.
    ShopItem* FindByFirstGood(ShopItemType type, ItemId id);
    ShopItem* FindByStoreId(const std::string& storeId);
    // Each listed store id's entry, once per id, with the award window, reason "IAP"; store ids
    // already recorded as delivered are skipped.
    void DeliverStoreIds(const std::shared_ptr<JArray>& storeIds);
    bool CanBuyRemoveAds();
    // Checks the three subscriptions once per run (a later call reuses that round's answer),
    // then sets the remove-ads entitlement and the ad state; a round with an unanswered check
    // leaves both as they were.
    void SubscriptionCycle();

    // onDone(false) when the entry is not available, its payment or video failed, or another
    // buy is still running. A Free entry shows the award window whatever showAward says.
    void Buy(ShopItem& item, OnDone onDone, const std::string& reason, const std::string& entrance, bool showAward);
    // Counts the entry, saves (flushed), then puts its goods into the bag; onDone(true) once the
    // award window closed (or at once without it). A row whose goods are not pairs is refused:
    // logged, onDone(false), nothing counted or granted.
    bool Deliver(ShopItem& item, OnDone onDone, bool showAward, const std::string& reason);
    // The purchase module's delivery of a paid or restored product; false when no entry holds it.
    bool DeliverProduct(const IAPProduct& product, IPurchaseDelivery::Source source);

    bool IsBuying() const { return buying_; }
    bool IsDelivered(const std::string& storeId) const { return deliveredStoreIds_.count(storeId) > 0; }
    int32_t SubscriptionCursor() const { return subscriptionCursor_; }
    const std::map<int32_t, std::unique_ptr<ShopItem>>& Items() const { return items_; }

    bool hasDailyShow = false;
    bool hasRemoveAdDailyShow = false;

    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void ResetInfo() override;
    std::shared_ptr<JObject> ToJson() override;

    // Offers whose period has run out start a new one now, sold out or not.
    void RefreshOffers();

private:
    struct PendingBuy {
        int32_t id = 0;
        OnDone onDone;
        bool showAward = false;
    };

    void OnDailyRefresh(ClientEvent id, const EventArgs& args);
    void FinishSubscriptionCycle();
    // Whether a restore of this store id may deliver again.
    static bool IsKept(const IAPProduct& product);

    std::map<int32_t, ShopItemData> shopData_;
    std::vector<int32_t> tableOrder_;
    std::map<int32_t, std::unique_ptr<ShopItem>> items_;
    std::set<std::string> deliveredStoreIds_;
    int32_t subscriptionCursor_ = 1000;
    SubscriptionState subscriptionState_ = SubscriptionState::Unknown;
    bool buying_ = false;
    std::optional<PendingBuy> pendingBuy_;
    Engine::Subscription storeReady_;
    // Cleared when the module goes, so that a late answer finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
