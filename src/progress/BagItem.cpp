/*
 * Ties an item's amount to analytics and saving. The constructors all end in Listen, which routes
 * the plain amount signal and the regenerating or timed counter's OnChange into OnValueChanged.
 */
#include "progress/BagItem.h"

#include <algorithm>
#include <cstdint>

#include "client/Client.h"
#include "foundation/util/AutoRestoreValue.h"
#include "foundation/util/AutoTimingValue.h"
#include "platform/AnalyticsManager.h"
#include "progress/BagManager.h"
#include "progress/SavedCounter.h"

BagItem::BagItem(ItemId id, int count) : ItemStack(id, count) { Listen(); }

BagItem::BagItem(const ItemData& row, int count) : ItemStack(row, count) { Listen(); }

BagItem::BagItem(const JArray& pair) : ItemStack(pair) { Listen(); }

BagItem::BagItem(ItemId id) : ItemStack(id) { Listen(); }

BagItem::BagItem(const ItemStack& other) : ItemStack(other) { Listen(); }

BagItem::~BagItem() = default;

void BagItem::Listen() {
    amountListener_ = amountChanged.Connect([this](int oldValue, int newValue) { OnValueChanged(oldValue, newValue); });
    if (IsAutoRestore())
        RestoreValue()->OnChange = [this](int oldValue, int newValue) { OnValueChanged(oldValue, newValue); };
    if (IsAutoTiming())
        TimingValue()->OnChange = [this](int64_t oldValue, int64_t newValue) {
            // Timed values are 64-bit but the handler takes int. Two values that clamp to the same
            // int count as no change.
            OnValueChanged(SavedCounter::Clamp(oldValue), SavedCounter::Clamp(newValue));
        };
}

// Ownership is judged by object, not by id. An item still being loaded is not yet in the bag's
// map, so setting its amount there triggers no report or save.
void BagItem::OnValueChanged(int oldValue, int newValue) {
    if (oldValue == newValue || Client::Inst == nullptr || Client::Inst->Bag == nullptr) return;
    BagManager& bag = *Client::Inst->Bag;
    // Rewards and stray copies count nothing the player holds.
    if (bag.GetItem(GetId()).get() != this) return;
    if (Client::Inst->Analytics != nullptr)
        Client::Inst->Analytics->ReportItemLeft(static_cast<int32_t>(GetId()), newValue);
    bag.SaveInfo(true);
}
