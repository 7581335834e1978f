#pragma once

#include "engine/core/Subscription.h"
#include "progress/ItemStack.h"

// What the bag holds of one item. Every change of its amount (plain, regenerating or timed) is
// reported to analytics and saved at once, while it is the bag's own item.
class BagItem : public ItemStack {
public:
    BagItem(ItemId id, int count);
    BagItem(const ItemData& row, int count);
    explicit BagItem(const JArray& pair);
    // Starts at the row's InitAmount.
    explicit BagItem(ItemId id);
    ~BagItem() override;

    void OnValueChanged(int oldValue, int newValue);

protected:
    explicit BagItem(const ItemStack& other);

private:
    void Listen();

    Engine::Subscription amountListener_;
};
