/*
 * Joins a shop row to its taken count and decides from both whether the entry can be offered. A
 * row with a RestoreTime is limited by its AutoRestoreValue, other rows by getCount against
 * LimitCount. Buy and Deliver only hand the entry to the ShopManager, which does the counting;
 * Load and ToJson carry the state between runs.
 */
#include "progress/ShopItem.h"

#include <utility>

#include "client/Client.h"
#include "client/TextFormat.h"
#include "foundation/util/AutoRestoreValue.h"
#include "json/JObject.h"
#include "platform/IAPManager.h"
#include "progress/GameDataManager.h"
#include "progress/ShopManager.h"

ShopItem::ShopItem(ShopManager& shop, ShopItemData row) : data(std::move(row)), shop_(shop) {
    // Starts full; a saved counter replaces it at load.
    if (data.RestoreTime > 0) restoreValue_ = std::make_unique<AutoRestoreValue>(data.LimitCount, data.RestoreTime, true);
}

// Defaulted here because unique_ptr must see the whole AutoRestoreValue to delete it, and the
// header only declares that class.
ShopItem::~ShopItem() = default;

IAPProduct* ShopItem::GetProduct() const {
    if (data.IAPId <= 0 || Client::Inst == nullptr || Client::Inst->IAP == nullptr) return nullptr;
    return Client::Inst->IAP->GetProduct(data.IAPId);
}

// The list is built once and the same one is handed out afterwards. Goods {5, 10, 7, 2} give two
// rewards: ten of item 5 and two of item 7.
const RewardItems* ShopItem::GetGoods() {
    if (data.Goods.size() % 2 != 0) {
        Client::LogError("商品内容参数配置错误，必须成对！");
        Client::LogError(TextFormat::FormatValues("[ModShop] Entry {0} has {1} goods numbers, not pairs", data.Id,
                                                  data.Goods.size()));
        return nullptr;
    }
    if (!goodsRead_) {
        goodsRead_ = true;
        goods_.emplace();
        for (size_t i = 0; i + 1 < data.Goods.size(); i += 2)
            goods_->push_back(std::make_shared<RewardItem>(static_cast<ItemId>(data.Goods[i]), data.Goods[i + 1]));
    }
    return &*goods_;
}

// A negative LimitCount means no limit. With LimitCount 3, a getCount of 2 leaves one; at 3 the
// entry is used up.
bool ShopItem::IsAvailable() const {
    if (restoreValue_) return restoreValue_->NowValue() > 0;
    return data.LimitCount < 0 || data.LimitCount - getCount > 0;
}

bool ShopItem::IsUnlocked() const {
    const GameDataManager* game = Client::Inst != nullptr ? Client::Inst->Game : nullptr;
    const int played = game != nullptr ? game->GetTotalPlayCount() : 0;
    return played >= data.UnlockLevel;
}

bool ShopItem::HoldsNoAd() {
    if (data.Goods.size() % 2 != 0) return false;
    for (size_t i = 0; i + 1 < data.Goods.size(); i += 2)
        if (static_cast<ItemId>(data.Goods[i]) == ItemId::NoAd) return true;
    return false;
}

void ShopItem::Buy(OnDone onDone, const std::string& reason, const std::string& entrance, bool showAward) {
    shop_.Buy(*this, std::move(onDone), reason, entrance, showAward);
}

bool ShopItem::Deliver(OnDone onDone, bool showAward, const std::string& reason) {
    return shop_.Deliver(*this, std::move(onDone), showAward, reason);
}

void ShopItem::Load(const std::shared_ptr<JObject>& saved) {
    if (!saved) return;
    getCount = saved->OptInt("GetCount", 0);
    // A negative count would raise the limit: LimitCount 1 with -5 would leave 6 to take.
    if (getCount < 0) {
        Client::LogError(TextFormat::FormatValues("[ModShop] Entry {0}: saved GetCount {1} is below 0, read as 0",
                                                  data.Id, getCount));
        getCount = 0;
    }
    startShowTime = saved->OptLong("StartShowTime", 0);
    // The counter's members lie flat in the entry's object, as ToJson merges them, so Init gets
    // the whole object.
    if (restoreValue_ && saved->Contains("RestoreValue")) restoreValue_->Init(saved);
}

std::shared_ptr<JObject> ShopItem::ToJson() const {
    auto json = JObject::New();
    json->Set("GetCount", getCount);
    if (data.LimitTime > 0) json->Set("StartShowTime", startShowTime);
    if (restoreValue_) json->Merge(restoreValue_->ToJson());
    return json;
}
