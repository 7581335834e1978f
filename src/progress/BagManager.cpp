/*
 * Keeps one shared BagItem per item id and runs grants, loading and saving over that map. Rewards
 * pass through AddReward to AddItem, which changes the stack and then sends the grant event; the
 * item's own listener separately reports what is left and saves the bag. InitInfo reads the saved
 * entries first and then fills in table rows that have none, so the item table must be loaded
 * before it.
 */
#include "progress/BagManager.h"

#include <charconv>
#include <string_view>

#include "client/Client.h"
#include "client/TextFormat.h"
#include "json/JObject.h"
#include "foundation/util/AutoRestoreValue.h"
#include "foundation/util/AutoTimingValue.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsEvent.h"
#include "progress/ItemManager.h"

namespace {

// What the player really holds: a regenerating item counts on its counter.
int Held(const BagItem& item) { return item.IsAutoRestore() ? item.RestoreValue()->NowValue() : item.Amount(); }

// Accepts a key only when the entire text is a number: "12" gives 12, while "12a", " 12" and the
// empty string give nothing, as does a number too large for int.
std::optional<int> ParseId(std::string_view text) {
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

}  // namespace

BagManager::BagManager() : ClientModule("ModBag") {}

void BagManager::AddItems(const RewardItems& list, const std::string& reason) {
    for (const auto& item : list)
        if (item) AddReward(*item, reason);
}

// Stops amounts of zero or less here because AddItem reads a negative count as taking away: a
// reward of -5 would otherwise cost the player 5.
bool BagManager::AddReward(const RewardItem& item, const std::string& reason) {
    if (item.Amount() <= 0) {
        // A bad row must not hand out the remove-ads entitlement either.
        LogStep(TextFormat::FormatValues("AddReward skipped: {0} x {1} for \"{2}\" is no grant", ItemIdName(item.GetId()),
                                         item.Amount(), reason));
        return false;
    }
    if (item.GetId() == ItemId::NoAd && Client::Inst != nullptr && Client::Inst->Ad != nullptr)
        Client::Inst->Ad->RemoveAds();
    return AddItem(item.GetId(), item.Amount(), reason);
}

bool BagManager::AddItem(ItemId id, int count, const std::string& reason) {
    std::shared_ptr<BagItem> item = GetItem(id);
    if (!item) {
        const ItemData* row = Client::Inst != nullptr && Client::Inst->Item != nullptr ? Client::Inst->Item->GetItemData(id)
                                                                                         : nullptr;
        if (row == nullptr) {
            const std::string name = ItemIdName(id);
            Client::LogError("Item " + name + " not exist! ItemEnum: " + name);
            return false;
        }
        // The new entry begins at the row's InitAmount and the grant comes on top: a plain item
        // with InitAmount 3 and count 2 ends at 5. It goes into the map before the change, since
        // OnValueChanged ignores items the bag does not hold.
        item = std::make_shared<BagItem>(*row, row->InitAmount);
        items_[id] = item;
    }
    if (count == 0) {
        LogStep(TextFormat::FormatValues("AddItem skipped: {0} x {1} for \"{2}\" is no grant", ItemIdName(id), count,
                                         reason));
        return false;
    }
    // A negative count takes items away, unreported; the stack refuses to go below zero.
    if (count < 0) return item->ChangeAmount(count);
    // Has to be read before ChangeAmount. Held is used on both sides because a regenerating item's
    // real count sits on its counter, not in Amount.
    const int before = Held(*item);
    const bool added = item->ChangeAmount(count);
    if (added) ReportGrant(*item, reason, count, before, Held(*item));
    return added;
}

// Runs only after a successful positive change. Coins are matched by id before the type is looked
// at, and items that are neither coins nor props send nothing. For 100 coins plus 50 the event
// carries count 50, before 100 and after 150.
void BagManager::ReportGrant(const BagItem& item, const std::string& reason, int count, int before, int after) {
    if (item.GetId() == ItemId::Coin)
        AnalyticsEvent::CoinAdd.Send(
            {"add_reason", reason, "add_count", count, "count_before", before, "count_after", after});
    else if (item.GetItemType() == ItemType::Prop)
        AnalyticsEvent::ToolAdd.Send({"tool_name", ItemIdName(item.GetId()), "add_reason", reason, "add_count", count,
                                      "count_before", before, "count_after", after});
}

std::shared_ptr<BagItem> BagManager::GetItem(ItemId id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

// The list shares the bag's own objects, so changing an entry changes what the player holds.
std::vector<std::shared_ptr<BagItem>> BagManager::GetItemsByType(ItemType type) const {
    std::vector<std::shared_ptr<BagItem>> list;
    for (const auto& [id, item] : items_)
        if (item->GetItemType() == type) list.push_back(item);
    return list;
}

void BagManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    const ItemManager* table = Client::Inst != nullptr ? Client::Inst->Item : nullptr;
    const JObjectPtr saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    for (auto it = saved->begin(); it != saved->end(); ++it) {
        const std::optional<int> id = ParseId(it.Key());
        const ItemData* row = id && table != nullptr ? table->GetItemData(static_cast<ItemId>(*id)) : nullptr;
        // Keys that are no number or have no table row are skipped, and as ToJson writes only what
        // is in the map, the next save drops them.
        if (row == nullptr) continue;
        const JObjectPtr member = (*it)->OptObject();
        const int amount = member->OptInt("Amount", 0);
        if (amount < 0)
            Client::LogError(TextFormat::FormatValues("[ModBag] Item {0}: saved Amount {1} is below 0, read as 0", *id,
                                                      amount));
        std::shared_ptr<BagItem> item = GetItem(static_cast<ItemId>(*id));
        if (item) {
            item->SetAmount(amount);
        } else {
            // Amount and counters are restored before the item enters the map, so loading a fresh
            // item does not report or save half-read state.
            item = std::make_shared<BagItem>(*row, 0);
            item->SetAmount(amount);
            if (item->IsAutoRestore()) item->RestoreValue()->Init(member);
            if (item->IsAutoTiming()) item->TimingValue()->Init(member);
            items_[static_cast<ItemId>(*id)] = item;
        }
        item->LoadSelected(member->OptBool("Selected", false));
        // An entry saved without this member counts as new.
        item->SetNew(member->OptBool("New", true));
        item->SetCostCount(member->OptInt("CostCount", 0));
    }
    // Only ids with no entry get their starting amount. An item saved at 0 already has one, so it
    // stays at 0 and is not topped up to InitAmount again.
    if (table != nullptr)
        for (const auto& [id, row] : table->Items())
            if (!items_.count(id)) items_[id] = std::make_shared<BagItem>(row, row.InitAmount);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

// Items still held elsewhere live on through their shared pointers, but they no longer belong to
// the bag, so their changes are neither reported nor saved.
void BagManager::ResetInfo() {
    items_.clear();
    ClientModule::ResetInfo();
}

// Keys are the numeric ids as text, the form ParseId reads back in InitInfo.
std::shared_ptr<JObject> BagManager::ToJson() {
    auto json = JObject::New();
    for (const auto& [id, item] : items_) json->Set(TextFormat::ToText(static_cast<int32_t>(id)), item->ToJson());
    return json;
}
