/*
 * Pairs a copy of an item row with an amount, and checks, changes and saves that amount.
 * Constructors that find their row end in Setup, which stores it and adds a regenerating or timed
 * counter where the row calls for one. ChangeAmount sends a delta to that counter or, for other
 * items, through SetAmount, which applies the limits and raises amountChanged. Rows, icons and the
 * player's level come from the client instance, and each of these lookups has an answer for when
 * it is absent.
 */
#include "progress/ItemStack.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "client/Client.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "foundation/util/AutoRestoreValue.h"
#include "foundation/util/AutoTimingValue.h"
#include "progress/GameDataManager.h"
#include "progress/IconManager.h"
#include "progress/IconSource.h"
#include "progress/ItemManager.h"

namespace {

const ItemData* FindRow(ItemId id) {
    if (Client::Inst == nullptr || Client::Inst->Item == nullptr) return nullptr;
    return Client::Inst->Item->GetItemData(id);
}

// The player's level for unlocks: games played in total, 1 until the statistics are loaded.
int PlayerLevel() {
    if (Client::Inst == nullptr || Client::Inst->Game == nullptr) return 1;
    return Client::Inst->Game->GetTotalPlayCount();
}

}  // namespace

ItemStack::ItemStack(const ItemData* row, int count) { Setup(row, count); }

ItemStack::ItemStack(ItemId id, int count) : ItemStack(FindRow(id), count) {}

ItemStack::ItemStack(ItemId id) {
    const ItemData* row = FindRow(id);
    Setup(row, row ? row->InitAmount : 0);
}

// Runs Setup afresh, so the selection, the cost count and the listeners of amountChanged are not
// carried over, and the copy counts as new again.
ItemStack::ItemStack(const ItemStack& other) : ItemStack(other.Data(), other.amount_) {}

ItemStack::ItemStack(const JArray& pair) {
    if (pair.Count() < 2) {
        Client::LogError("Item Info Error: " + pair.ToString());
        return;
    }
    // An id that does not read as an integer ends in the same error as an unknown one, and the
    // stack stays without a row.
    const auto id = pair.At(0)->GetInt();
    const ItemData* row = id ? FindRow(static_cast<ItemId>(*id)) : nullptr;
    if (row == nullptr) {
        Client::LogError("Item Data is not Exist! ItemEnum: " + pair.At(0)->ToString());
        return;
    }
    Setup(row, pair.At(1)->OptInt(0));
}

ItemStack::~ItemStack() = default;

void ItemStack::Setup(const ItemData* row, int count) {
    isNew_ = true;
    if (row == nullptr) {
        Client::LogError("Item Data is not Exist!");
        return;
    }
    // The row is copied, so the stack does not depend on how long the item table lives. It must be
    // stored before the type checks below, which read data_. A regenerating row whose RestoreTime
    // is 0 gets no counter and is counted by the plain amount.
    data_ = *row;
    amount_ = count;
    if (IsAutoRestore()) {
        restoreValue_ = std::make_unique<AutoRestoreValue>(row->MaxAmount, row->RestoreTime, row->CanOverflow);
        restoreValue_->SetValue(amount_, 0);
    } else if (IsAutoTiming()) {
        timingValue_ = std::make_unique<AutoTimingValue>(row->InitAmount);
    }
}

ItemId ItemStack::GetId() const { return data_ ? static_cast<ItemId>(data_->Id) : ItemId{}; }

ItemType ItemStack::GetItemType() const { return data_ ? static_cast<ItemType>(data_->ItemType) : ItemType{}; }

bool ItemStack::IsUnlocked() const { return data_ && PlayerLevel() >= data_->UnlockLevel; }

// Subtracts in 64 bits because n may be as low as the smallest int, where a 32-bit result would
// overflow. With 5 held, 5 passes and 6 fails.
bool ItemStack::Has(int n) const { return n != 0 && static_cast<int64_t>(amount_) - n >= 0; }

bool ItemStack::IsAutoRestore() const {
    return data_ && GetItemType() == ItemType::AutoRestore && data_->RestoreTime > 0;
}

bool ItemStack::IsAutoTiming() const { return data_ && GetItemType() == ItemType::AutoTiming; }

std::optional<IconSource> ItemStack::GetIconSource() const {
    if (!data_ || Client::Inst == nullptr || Client::Inst->Icon == nullptr) return std::nullopt;
    return Client::Inst->Icon->GetIconSource(data_->IconId);
}

Engine::SpriteRef ItemStack::GetIcon() {
    if (!icon_ && data_ && Client::Inst != nullptr && Client::Inst->Icon != nullptr)
        icon_ = Client::Inst->Icon->GetIcon(data_->IconId);
    return icon_;
}

void ItemStack::SetSelected(bool flag) { selected_ = flag && amount_ > 0 && IsUnlocked(); }

void ItemStack::LoadSelected(bool flag) { selected_ = flag && amount_ > 0; }

bool ItemStack::IsSelected() {
    // The flag is dropped when it is read, not when the amount reaches 0, so an item used up and
    // refilled between two reads stays selected.
    if (amount_ <= 0) selected_ = false;
    return selected_ && IsUnlocked();
}

void ItemStack::Use(int n, UseCallback callback) {
    // -INT32_MIN does not exist; no stack could pay it anyway.
    const bool used = n != std::numeric_limits<int>::min() && ChangeAmount(-n);
    if (callback) callback(used);
}

void ItemStack::SetAmount(int n) {
    int value = n;
    if (value < 0)
        value = 0;
    else if (data_ && data_->MaxAmount > 0 && value > data_->MaxAmount)
        value = data_->MaxAmount;
    // The new amount is stored before the signal, so a listener calling Amount() already sees it.
    // The limited value is compared: at 99 with a cap of 99, setting 120 raises nothing.
    const int old = amount_;
    amount_ = value;
    if (old != value) amountChanged.Emit(old, value);
}

bool ItemStack::ChangeAmount(int delta) {
    if (delta == 0) return false;
    // The counter exists whenever its type check holds, as Setup creates it from the same check.
    // These two paths return the counter's own answer and leave amount_ untouched here.
    if (IsAutoTiming()) return timingValue_->ChangeValue(delta);
    if (IsAutoRestore()) return restoreValue_->ChangeValue(delta);
    // Adding in 64 bits keeps 2147483647 + 1 from overflowing before it is limited. The call still
    // returns true when the row's cap swallows an addition: 99 + 5 with a cap of 99 stays 99.
    const int64_t sum = static_cast<int64_t>(amount_) + delta;
    if (sum < 0) return false;
    SetAmount(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
    return true;
}

std::shared_ptr<JObject> ItemStack::ToJson() {
    auto json = JObject::New();
    json->Set("Amount", amount_);
    // The stored choice: an item that only looks locked because the player's level is not
    // known yet must keep it.
    IsSelected();
    json->Set("Selected", selected_);
    json->Set("New", isNew_);
    json->Set("CostCount", costCount_);
    if (restoreValue_) json->Merge(restoreValue_->ToJson());
    if (timingValue_) json->Merge(timingValue_->ToJson());
    return json;
}
