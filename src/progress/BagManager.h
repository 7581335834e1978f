#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientModule.h"
#include "progress/BagItem.h"
#include "progress/ItemId.h"
#include "progress/ItemType.h"
#include "progress/RewardItem.h"

// The bag of items and props, and the rewards put into it: one BagItem per row of the item
// table, saved as {"<id>": <the item's JSON>, ...}. Grants carry a reason that analytics hears.
class BagManager : public ClientModule {
public:
    BagManager();

    // AddReward for each entry, in order.
    void AddItems(const RewardItems& list, const std::string& reason);
    // Ads go off for good before the remove-ads entitlement is counted.
    bool AddReward(const RewardItem& item, const std::string& reason);
    // Adds count of the item; a negative count takes items away (false, nothing taken, when not
    // enough are held); a count of 0 is no grant: logged, false, nothing changes.
    bool AddItem(ItemId id, int count, const std::string& reason);

    // Null when the item table has no such row.
    std::shared_ptr<BagItem> GetItem(ItemId id) const;
    // The bag's items of that kind by ascending id.
    std::vector<std::shared_ptr<BagItem>> GetItemsByType(ItemType type) const;

    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void ResetInfo() override;
    std::shared_ptr<JObject> ToJson() override;

private:
    // "Coin_Add" for coins and "Tool_Add" for props, with the amounts before and after.
    void ReportGrant(const BagItem& item, const std::string& reason, int count, int before, int after);

    std::map<ItemId, std::shared_ptr<BagItem>> items_;
};
