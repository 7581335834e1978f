#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/ItemData.h"
#include "engine/core/Signal.h"
#include "engine/ui/Sprite.h"
#include "progress/ItemId.h"
#include "progress/ItemType.h"

class AutoRestoreValue;
class AutoTimingValue;
class JArray;
class JObject;
struct IconSource;

// One item row with an amount: what the bag holds of an item, or what a reward, a shop entry
// or an award list hands over. The amount is capped by the row's MaxAmount (0 or less: no cap)
// and never drops below 0. Regenerating rows count on an AutoRestoreValue and timed rows on an
// AutoTimingValue instead of the plain amount.
//
// A stack whose row was not found (logged at construction) has no Data() and must not be used.
class ItemStack {
public:
    using UseCallback = std::function<void(bool used)>;

    ItemStack(const ItemData* row, int count);
    ItemStack(const ItemData& row, int count) : ItemStack(&row, count) {}
    ItemStack(ItemId id, int count);
    // Starts at the row's InitAmount.
    explicit ItemStack(ItemId id);
    // The other stack's row and plain amount, with counters of its own.
    ItemStack(const ItemStack& other);
    // A goods pair [id, count], as the shop's rows give them.
    explicit ItemStack(const JArray& pair);
    ItemStack& operator=(const ItemStack&) = delete;
    virtual ~ItemStack();

    const ItemData* Data() const { return data_ ? &*data_ : nullptr; }
    ItemId GetId() const;
    ItemType GetItemType() const;
    int Amount() const { return amount_; }

    // The player has played at least the row's UnlockLevel games.
    bool IsUnlocked() const;
    // n is not 0 and at least n are held (plain amount).
    bool Has(int n) const;
    bool IsAutoRestore() const;
    bool IsAutoTiming() const;
    AutoRestoreValue* RestoreValue() const { return restoreValue_.get(); }
    AutoTimingValue* TimingValue() const { return timingValue_.get(); }

    // Where the item's icon lives (see IconManager); none, logged, when the icon table lacks it.
    std::optional<IconSource> GetIconSource() const;
    // The icon's sprite, kept once found; a miss is not kept, so the next call looks again.
    Engine::SpriteRef GetIcon();

    // The flag sticks only on an item that is unlocked and held.
    void SetSelected(bool flag);
    // The flag as loaded from a save: the player's level is not known yet while the bag loads,
    // so the unlock rule is applied when the selection is read, not here.
    void LoadSelected(bool flag);
    // Selected, held and unlocked. An item no longer held loses its flag; a locked one keeps it
    // for when the player's level is known.
    bool IsSelected();

    bool IsNew() const { return isNew_; }
    void SetNew(bool isNew) { isNew_ = isNew; }
    int CostCount() const { return costCount_; }
    void SetCostCount(int costCount) { costCount_ = costCount; }

    // ChangeAmount(-n); the callback, when given, hears whether it happened.
    virtual void Use(int n, UseCallback callback);
    // Below 0 stores 0, above a cap stores the cap; a change raises amountChanged.
    virtual void SetAmount(int n);
    // False, changing nothing, for 0 or when the amount would drop below 0. Additions saturate
    // at the largest 32-bit amount.
    virtual bool ChangeAmount(int delta);

    // {"Amount", "Selected", "New", "CostCount"} and the counters' own members.
    std::shared_ptr<JObject> ToJson();

    // (old amount, new amount) of the plain amount.
    Engine::Signal<int, int> amountChanged;

private:
    void Setup(const ItemData* row, int count);

    std::optional<ItemData> data_;
    int amount_ = 0;
    bool isNew_ = true;
    std::unique_ptr<AutoRestoreValue> restoreValue_;
    std::unique_ptr<AutoTimingValue> timingValue_;
    bool selected_ = false;
    Engine::SpriteRef icon_;
    int costCount_ = 0;
};
