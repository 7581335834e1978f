#pragma once

#include <memory>
#include <vector>

#include "progress/BagItem.h"

// An item and a count to grant: what the daily gift, the task chest, the daily challenge, the
// shop and the award window pass around. It is not in the bag, so its own changes are neither
// reported nor saved.
class RewardItem : public BagItem {
public:
    explicit RewardItem(const ItemStack& other);
    RewardItem(ItemId id, int count);
    // A goods pair [id, count].
    explicit RewardItem(const JArray& pair);
    RewardItem(const ItemData& row, int count);
};

using RewardItems = std::vector<std::shared_ptr<RewardItem>>;
