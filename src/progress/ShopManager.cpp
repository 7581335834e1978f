/*
 * Turns shop table rows into entries, sells them and grants their goods. InitData must run before
 * InitInfo: the first reads the rows, the second builds an entry from each and loads its saved
 * state. Buy starts a payment or a video whose answer leads to Deliver, where entries are counted,
 * saved and granted; DeliverProduct and DeliverStoreIds lead there too. buying_ and pendingBuy_
 * tie an answer to its buy, and deliveredStoreIds_ keeps a restore from granting the same
 * non-consumable again.
 */
#include "progress/ShopManager.h"

#include <algorithm>
#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/DataBase.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "foundation/util/AutoRestoreValue.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "platform/IAPManager.h"
#include "progress/BagManager.h"
#include "progress/IAwardView.h"

namespace {

constexpr int64_t DaySeconds = 86400;

// The callback may be empty, as when DeliverStoreIds passes nullptr, and calling an empty
// std::function throws.
void Call(const ShopItem::OnDone& onDone, bool ok) {
    if (onDone) onDone(ok);
}

}  // namespace

ShopManager::ShopManager() : ClientModule("ModShop") {}

ShopManager::~ShopManager() { *alive_ = false; }

ShopItem* ShopManager::GetItem(int32_t id) {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second.get();
}

// Locked and used-up entries are left out, and so are remove-ads entries for a player who is
// already ad-free. The stable sort keeps table order among equal OrderIndex values.
std::vector<ShopItem*> ShopManager::GetItemsByType(ShopItemType type) {
    const bool adFree = Client::Inst != nullptr && Client::Inst->Ad != nullptr && Client::Inst->Ad->IsAdFree();
    std::vector<ShopItem*> list;
    for (int32_t id : tableOrder_) {
        ShopItem* item = GetItem(id);
        if (item == nullptr || item->Type() != type || !item->IsUnlocked()) continue;
        if (adFree && item->HoldsNoAd()) continue;
        if (item->IsAvailable()) list.push_back(item);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const ShopItem* a, const ShopItem* b) { return a->data.OrderIndex < b->data.OrderIndex; });
    return list;
}

ShopItem* ShopManager::FindByFirstGood(ShopItemType type, ItemId id) {
    for (ShopItem* item : GetItemsByType(type)) {
        const RewardItems* goods = item->GetGoods();
        if (goods == nullptr || goods->empty()) continue;
        if (goods->front()->GetId() == id) return item;
    }
    return nullptr;
}

// Ignores limits and unlocks, so a paid product is found even when its entry is used up. When
// entries share a product, the first row in table order wins.
ShopItem* ShopManager::FindByStoreId(const std::string& storeId) {
    for (int32_t id : tableOrder_) {
        ShopItem* item = GetItem(id);
        const IAPProduct* product = item != nullptr ? item->GetProduct() : nullptr;
        if (product != nullptr && product->GetStoreId() == storeId) return item;
    }
    return nullptr;
}

// seen drops repeats within this answer, while deliveredStoreIds_ drops non-consumables recorded
// by an earlier one. A consumable is not recorded, so listing it in a new call delivers it again.
void ShopManager::DeliverStoreIds(const std::shared_ptr<JArray>& storeIds) {
    if (!storeIds || storeIds->Count() == 0) return;
    std::set<std::string> seen;
    for (int i = 0; i < storeIds->Count(); ++i) {
        const std::string storeId = storeIds->At(i)->OptString();
        // The store may list one purchase twice in an answer; it was paid once.
        if (storeId.empty() || !seen.insert(storeId).second) continue;
        ShopItem* item = FindByStoreId(storeId);
        if (item == nullptr) continue;
        if (IsKept(*item->GetProduct())) {
            if (IsDelivered(storeId)) {
                LogStep("DeliverStoreIds: " + storeId + " was delivered before; skipped");
                continue;
            }
            // Recorded before Deliver, so that the save made there already holds it.
            deliveredStoreIds_.insert(storeId);
        }
        Deliver(*item, nullptr, true, "IAP");
    }
}

bool ShopManager::CanBuyRemoveAds() {
    if (Client::Inst == nullptr || Client::Inst->Config == nullptr || !Client::Inst->Config->IAPEnable()) return false;
    for (int32_t id : {WeeklyId, MonthlyId, YearlyId}) {
        const ShopItem* item = GetItem(id);
        if (item == nullptr || !item->IsAvailable()) return false;
    }
    return true;
}

// The cursor starts at 1000 and jumps to 1004 when a round starts, so later calls go straight to
// FinishSubscriptionCycle with the stored state, still Unknown while the round is unanswered.
// Without a purchase module the cursor stays put, and a later call can still start the round.
void ShopManager::SubscriptionCycle() {
    IAPManager* iap = Client::Inst != nullptr ? Client::Inst->IAP : nullptr;
    if (subscriptionCursor_ > YearlyId || iap == nullptr) {
        FinishSubscriptionCycle();
        return;
    }
    // Checked before the cursor moves, so a call that stops here does not use up the round.
    for (int32_t id : {WeeklyId, MonthlyId, YearlyId}) {
        const ShopItem* item = GetItem(id);
        if (item == nullptr || item->GetProduct() == nullptr) {
            Client::LogError(TextFormat::FormatValues("[ModShop] Subscription entry {0} has no product; no checks", id));
            return;
        }
    }
    subscriptionCursor_ = YearlyId + 1;
    // The purchase module's own round checks the three one after another; joining it asks the
    // store once per subscription, not twice.
    std::weak_ptr<bool> alive = alive_;
    iap->CheckAllSubscriptions([this, alive](SubscriptionState state) {
        if (alive.expired()) return;
        subscriptionState_ = state;
        // With Unknown no entry is reopened: resetting the count of a subscription that may still
        // be running would offer it again.
        if (state != SubscriptionState::Unknown) {
            for (int32_t id : {WeeklyId, MonthlyId, YearlyId}) {
                ShopItem* item = GetItem(id);
                IAPProduct* product = item != nullptr ? item->GetProduct() : nullptr;
                if (product == nullptr || product->IsAvailable()) continue;
                // Lapsed: it can be bought again, and a later restore of it delivers again.
                item->getCount = 0;
                deliveredStoreIds_.erase(product->GetStoreId());
            }
        }
        FinishSubscriptionCycle();
    });
}

// Carries the stored state into the bag and the ad module. The entitlement is set to 1 or 0, not
// added to, so repeated calls cannot pile it up.
void ShopManager::FinishSubscriptionCycle() {
    if (subscriptionState_ == SubscriptionState::Unknown) {
        // An unanswered check is no proof that the player stopped paying.
        Client::LogError("[ModShop] Not every subscription check answered; the remove-ads state stays as it was");
        return;
    }
    const bool active = subscriptionState_ == SubscriptionState::Active;
    Client* client = Client::Inst;
    if (client == nullptr) return;
    if (client->Bag != nullptr)
        if (auto noAd = client->Bag->GetItem(ItemId::NoAd)) noAd->SetAmount(active ? 1 : 0);
    if (client->Ad != nullptr && client->Ad->IsAdFree() != active) {
        if (active)
            client->Ad->RemoveAds();
        else
            client->Ad->RestoreAds();
    }
    SaveInfo(true);
}

// Goes one of three ways by type: money through the product, a video through the ad module, or
// straight to Deliver for a free entry. An answer may come after this call has returned, so it
// keeps the entry's id and looks it up again: InitInfo replaces the ShopItem objects and ResetInfo
// destroys them, which would leave a kept reference dangling.
void ShopManager::Buy(ShopItem& item, OnDone onDone, const std::string& reason, const std::string& entrance,
                      bool showAward) {
    const int32_t id = item.Id();
    if (buying_) {
        LogStep(TextFormat::FormatValues("Buy of {0} refused: another buy is still running", id));
        Call(onDone, false);
        return;
    }
    if (!item.IsAvailable()) {
        Call(onDone, false);
        return;
    }
    // Each answer holds this weak pointer and gives up once it has expired, because the captured
    // this is then gone.
    std::weak_ptr<bool> alive = alive_;
    switch (item.Type()) {
        case ShopItemType::Normal:
        case ShopItemType::Bundle:
        case ShopItemType::Offer:
        case ShopItemType::Once: {
            IAPProduct* product = item.GetProduct();
            if (product == nullptr) {
                Client::LogError(TextFormat::FormatValues("[ModShop] Entry {0} has no product to buy", id));
                Call(onDone, false);
                return;
            }
            product->SetOrder(item.data.Name, item.data.Desc, reason, entrance);
            // Set before Purchase, so that an answer given from inside that call finds the pending
            // buy and its clearing of the flag is not overwritten.
            buying_ = true;
            pendingBuy_ = PendingBuy{id, std::move(onDone), showAward};
            const std::string storeId = product->GetStoreId();
            product->Purchase([this, alive, id, storeId](bool paid) {
                if (alive.expired()) return;
                buying_ = false;
                std::optional<PendingBuy> pending;
                // Moving from an optional leaves it engaged with a moved-from value, so the reset
                // that follows is needed to empty it.
                if (pendingBuy_ && pendingBuy_->id == id) pending = std::move(pendingBuy_);
                pendingBuy_.reset();
                // With the shop installed as the delivery the goods came already; then nothing
                // is left pending here.
                if (!pending) return;
                ShopItem* bought = GetItem(id);
                if (!paid || bought == nullptr) {
                    Call(pending->onDone, false);
                    return;
                }
                const IAPProduct* boughtProduct = bought->GetProduct();
                // Reached only when DeliverProduct did not take the pending buy, so the record is
                // made here, ahead of the save in Deliver.
                if (boughtProduct != nullptr && IsKept(*boughtProduct)) deliveredStoreIds_.insert(storeId);
                Deliver(*bought, std::move(pending->onDone), pending->showAward, "IAP");
            });
            return;
        }
        case ShopItemType::Ad: {
            AdManager* ad = Client::Inst != nullptr ? Client::Inst->Ad : nullptr;
            if (ad == nullptr) {
                Call(onDone, false);
                return;
            }
            // The money path uses the same flag, so a video and a payment cannot run at once.
            // pendingBuy_ stays unset because the answer carries onDone itself.
            buying_ = true;
            ad->ShowVideo(
                reason, {},
                [this, alive, id, onDone = std::move(onDone), showAward](bool watched) {
                    if (alive.expired()) return;
                    buying_ = false;
                    ShopItem* watchedItem = GetItem(id);
                    if (!watched || watchedItem == nullptr) {
                        Call(onDone, false);
                        return;
                    }
                    Deliver(*watchedItem, onDone, showAward, "AD");
                },
                {});
            return;
        }
        case ShopItemType::Free:
            Deliver(item, std::move(onDone), true, "IAP");
            return;
    }
    // Reached when the row's Type is no ShopItemType, such as 7000, since Type() casts the number
    // unchecked.
    Call(onDone, false);
}

// Does not ask IsAvailable: Buy has done so already, and a restored product is granted even at its
// limit. The goods are tested first, so a refused row changes no count. With the award window,
// true is returned without waiting for onDone.
bool ShopManager::Deliver(ShopItem& item, OnDone onDone, bool showAward, const std::string& reason) {
    const RewardItems* goods = item.GetGoods();
    if (goods == nullptr) {
        Client::LogError(TextFormat::FormatValues("[ModShop] Entry {0} is not delivered: its goods are no pairs",
                                                  item.Id()));
        Call(onDone, false);
        return false;
    }
    ++item.getCount;
    // A regenerating row is limited by this counter and not by getCount, so both have to move.
    if (item.HasRestore()) item.RestoreValue()->ChangeValue(-1);
    // What was taken is on the disk before it is granted, so a kill cannot grant it twice.
    SaveInfo(true);
    if (Client::Inst != nullptr && Client::Inst->Bag != nullptr) Client::Inst->Bag->AddItems(*goods, reason);
    LogStep(TextFormat::FormatValues("Delivered {0} ({1})", item.Id(), reason));
    if (!showAward) {
        Call(onDone, true);
        return true;
    }
    IAwardView::Current().Show(*goods, [onDone = std::move(onDone)] { Call(onDone, true); });
    return true;
}

// Finds the product's entry, then decides by source whether goods are due. True can also mean that
// nothing was granted, as for a running subscription or a restore already on record.
bool ShopManager::DeliverProduct(const IAPProduct& product, IPurchaseDelivery::Source source) {
    const std::string& storeId = product.GetStoreId();
    // Entries may share a product: the one being bought is the one paid for.
    ShopItem* item = nullptr;
    // If rows 10 and 20 share a store id and 20 is being bought, FindByStoreId would give 10 when
    // it comes first in the table; pendingBuy_ gives 20.
    if (source == IPurchaseDelivery::Source::Purchase && pendingBuy_) {
        ShopItem* bought = GetItem(pendingBuy_->id);
        const IAPProduct* boughtProduct = bought != nullptr ? bought->GetProduct() : nullptr;
        if (boughtProduct != nullptr && boughtProduct->GetStoreId() == storeId) item = bought;
    }
    if (item == nullptr) item = FindByStoreId(storeId);
    if (item == nullptr) return false;
    switch (source) {
        case IPurchaseDelivery::Source::Subscription:
            // A running subscription was delivered when it was bought; the checks set state only.
            return true;
        case IPurchaseDelivery::Source::Restore:
            if (IsKept(product) && IsDelivered(storeId)) {
                LogStep("Restore: " + storeId + " was delivered before; skipped");
                return true;
            }
            break;
        // Only a restore is held against the record; these two are granted even when the store id
        // is already in it.
        case IPurchaseDelivery::Source::Purchase:
        case IPurchaseDelivery::Source::Redelivery:
            break;
    }
    if (IsKept(product)) deliveredStoreIds_.insert(storeId);
    if (source == IPurchaseDelivery::Source::Purchase && pendingBuy_ && pendingBuy_->id == item->Id()) {
        // Taken out before Deliver, so the answer to Purchase finds nothing pending and does not
        // grant the goods a second time.
        PendingBuy pending = std::move(*pendingBuy_);
        pendingBuy_.reset();
        Deliver(*item, std::move(pending.onDone), pending.showAward, "IAP");
        return true;
    }
    Deliver(*item, nullptr, true, "IAP");
    return true;
}

// True for every type but Consumable. The store ids of such products go into deliveredStoreIds_,
// while a consumable can be granted repeatedly.
bool ShopManager::IsKept(const IAPProduct& product) { return product.Type() != IAPProductType::Consumable; }

// Keeps the table order beside the rows, because the map sorts by id and would lose it. Of two
// rows with one id the first wins.
void ShopManager::InitData(Done done) {
    shopData_.clear();
    tableOrder_.clear();
    if (Client::Inst != nullptr && Client::Inst->Data().IsOpen()) {
        for (auto& row : Client::Inst->Data().All<ShopItemData>()) {
            if (shopData_.count(row.Id)) {
                Client::LogError(TextFormat::FormatValues("[ModShop] Shop row {0} is there twice; the later one left out",
                                                          row.Id));
                continue;
            }
            tableOrder_.push_back(row.Id);
            shopData_.emplace(row.Id, std::move(row));
        }
    }
    ClientModule::InitData(std::move(done));
}

// Builds new entries from copies of the rows, so a reload depends only on the table and the saved
// state. ShopItem pointers taken before it are no longer valid.
void ShopManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    const JObjectPtr saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    for (int32_t id : tableOrder_) {
        auto item = std::make_unique<ShopItem>(*this, shopData_.at(id));
        const std::string key = TextFormat::ToText(id);
        if (saved->Contains(key)) item->Load(saved->OptObject(key));
        items_[id] = std::move(item);
    }
    deliveredStoreIds_.clear();
    const JArrayPtr delivered = saved->OptArray("DeliveredStoreIds");
    for (int i = 0; delivered && i < delivered->Count(); ++i) {
        const std::string storeId = delivered->At(i)->OptString();
        if (!storeId.empty()) deliveredStoreIds_.insert(storeId);
    }
    // An offer with no saved start has startShowTime 0, so its first period begins here.
    RefreshOffers();
    hasDailyShow = saved->OptBool("HasDailyShow", false);
    hasRemoveAdDailyShow = saved->OptBool("HasRemoveAdDailyShow", false);
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->AddListener<&ShopManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
    // The module outlives a reload of the saved state, so its cycle is connected once.
    if (!storeReady_.Connected() && Client::Inst != nullptr && Client::Inst->IAP != nullptr)
        storeReady_ = Client::Inst->IAP->StoreReadyAction().Connect([this] { SubscriptionCycle(); });
    ClientModule::InitInfo(allModInfo, std::move(done));
}

// Ad entries are reopened every time, offers only when their period has ended; the counts of other
// types run on.
void ShopManager::OnDailyRefresh(ClientEvent, const EventArgs&) {
    hasDailyShow = false;
    hasRemoveAdDailyShow = false;
    // A video entry starts each day afresh.
    for (auto& [id, item] : items_)
        if (item->Type() == ShopItemType::Ad) item->getCount = 0;
    RefreshOffers();
    SaveInfo(true);
}

// The period is the configured number of days, or 6 without a config. Six days are 518400 seconds:
// an offer begun 518399 seconds ago is left alone, and one second later it restarts with getCount
// 0.
void ShopManager::RefreshOffers() {
    const int64_t now = GameUtil::NowSeconds();
    int32_t days = 6;
    if (Client::Inst != nullptr && Client::Inst->Config != nullptr) days = Client::Inst->Config->OfferRefreshDay();
    for (auto& [id, item] : items_) {
        if (item->Type() != ShopItemType::Offer) continue;
        if (now - item->startShowTime < static_cast<int64_t>(days) * DaySeconds) continue;
        item->startShowTime = now;
        item->getCount = 0;
    }
}

// The table rows and their order stay, so InitInfo can rebuild the entries without another
// InitData.
void ShopManager::ResetInfo() {
    items_.clear();
    pendingBuy_.reset();
    ClientModule::ResetInfo();
}

std::shared_ptr<JObject> ShopManager::ToJson() {
    auto json = JObject::New();
    for (int32_t id : tableOrder_)
        if (const ShopItem* item = GetItem(id)) json->Set(TextFormat::ToText(id), item->ToJson());
    json->Set("HasDailyShow", hasDailyShow);
    json->Set("HasRemoveAdDailyShow", hasRemoveAdDailyShow);
    auto delivered = JArray::New();
    for (const std::string& storeId : deliveredStoreIds_) delivered->Add(storeId);
    json->Set("DeliveredStoreIds", std::static_pointer_cast<JToken>(delivered));
    return json;
}
