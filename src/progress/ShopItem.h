#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/ShopItemData.h"
#include "progress/RewardItem.h"

class AutoRestoreValue;
class IAPProduct;
class JObject;
class ShopManager;

// The Type of a shop row.
enum class ShopItemType : int32_t { Normal = 1000, Bundle = 2000, Offer = 3000, Ad = 4000, Free = 5000, Once = 6000 };

// One shop entry: a row of the shop table, how often it was taken in its limit period, the
// start of an offer's period, and for a regenerating row the counter that refills it. Saved as
// {"GetCount", "StartShowTime" (rows with a LimitTime), the counter's members}.
class ShopItem {
public:
    using OnDone = std::function<void(bool ok)>;

    ShopItem(ShopManager& shop, ShopItemData row);
    ~ShopItem();
    ShopItem(const ShopItem&) = delete;
    ShopItem& operator=(const ShopItem&) = delete;

    const ShopItemData data;
    int32_t getCount = 0;
    int64_t startShowTime = 0;

    int32_t Id() const { return data.Id; }
    ShopItemType Type() const { return static_cast<ShopItemType>(data.Type); }
    bool HasRestore() const { return restoreValue_ != nullptr; }
    AutoRestoreValue* RestoreValue() const { return restoreValue_.get(); }

    // The purchase product of the row's IAPId; null when none.
    IAPProduct* GetProduct() const;
    // Null, logged, when the row's goods are not pairs.
    const RewardItems* GetGoods();
    bool IsAvailable() const;
    // The player has played at least UnlockLevel games.
    bool IsUnlocked() const;
    // One of its goods is the remove-ads entitlement.
    bool HoldsNoAd();

    // See ShopManager::Buy and ShopManager::Deliver.
    void Buy(OnDone onDone, const std::string& reason, const std::string& entrance, bool showAward);
    bool Deliver(OnDone onDone, bool showAward, const std::string& reason);

    // saved: the entry's object from the shop's saved state; null or empty for none.
    void Load(const std::shared_ptr<JObject>& saved);
    std::shared_ptr<JObject> ToJson() const;

private:
    ShopManager& shop_;
    std::unique_ptr<AutoRestoreValue> restoreValue_;
    std::optional<RewardItems> goods_;
    bool goodsRead_ = false;
};
