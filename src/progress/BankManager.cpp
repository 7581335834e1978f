/*
 * Holds a coin balance that is paid into the bag when one of the bank's products is bought. Buyout
 * starts the purchase, and the payout comes either from DeliverProduct or from the purchase
 * callback, with buyoutPending_ making sure one buyout is not collected by both. InitData must run
 * before InitInfo, which builds the levels from the rows it loaded.
 */
#include "progress/BankManager.h"

#include <algorithm>
#include <utility>

#include "client/Client.h"
#include "client/DataBase.h"
#include "client/EventManager.h"
#include "client/TextFormat.h"
#include "json/JObject.h"
#include "platform/IAPManager.h"
#include "progress/BagManager.h"

BankManager::BankManager() : ClientModule("ModBank") {}

BankManager::~BankManager() { *alive_ = false; }

// Built on first use and sorted by rising Limit; equal limits keep the order of levels_. The
// pointers lead into levels_, so whatever clears that map must reset this list too.
const std::vector<const BankLevel*>& BankManager::LevelList() {
    if (!levelList_) {
        levelList_.emplace();
        for (const auto& [id, level] : levels_) levelList_->push_back(&level);
        std::stable_sort(levelList_->begin(), levelList_->end(),
                         [](const BankLevel* a, const BankLevel* b) { return a->data.Limit < b->data.Limit; });
    }
    return *levelList_;
}

bool BankManager::CollectBalance() {
    if (balance_ <= 0) {
        LogStep("CollectBalance refused: the bank is empty");
        return false;
    }
    // The amount is copied first because the balance is zeroed before the reward is made.
    const int32_t coins = balance_;
    // The emptied bank reaches the disk before the coins, so a kill cannot pay them twice.
    balance_ = 0;
    SaveInfo(true);
    if (Client::Inst != nullptr && Client::Inst->Bag != nullptr)
        Client::Inst->Bag->AddReward(RewardItem(ItemId::Coin, coins), "IAP");
    return true;
}

void BankManager::Buyout(int32_t levelId, std::function<void(bool)> callback) {
    // Refers to the callback parameter, so it may be used only before that is moved into the
    // purchase lambda.
    auto done = [&callback](bool ok) {
        if (callback) callback(ok);
    };
    auto level = levels_.find(levelId);
    IAPProduct* product = level != levels_.end() && Client::Inst != nullptr && Client::Inst->IAP != nullptr
                              ? Client::Inst->IAP->GetProduct(level->second.data.IAPId)
                              : nullptr;
    if (balance_ <= 0 || product == nullptr) {
        LogStep(TextFormat::FormatValues("Buyout of level {0} refused: {1}", levelId,
                                         balance_ <= 0 ? "the bank is empty" : "no product"));
        done(false);
        return;
    }
    // Set before Purchase so that a delivery or callback arriving during the call already finds
    // it.
    buyoutPending_ = true;
    std::weak_ptr<bool> alive = alive_;
    product->Purchase([this, alive, callback = std::move(callback)](bool paid) {
        // The weak pointer expires with the manager, so a late answer touches no member; the
        // caller's callback is not run then either.
        if (alive.expired()) return;
        // Without a delivery installed the purchase's callback is the delivery.
        if (paid && buyoutPending_) CollectBalance();
        buyoutPending_ = false;
        if (callback) callback(paid);
    });
}

// With 300 in the bank, delivery clears the pending flag and pays 300; the purchase callback then
// sees the flag down and pays nothing more. A product of no level returns false and leaves the
// balance alone. One that matches counts as delivered even when the bank is empty.
bool BankManager::DeliverProduct(const IAPProduct& product) {
    const bool ours = std::any_of(levels_.begin(), levels_.end(), [&](const auto& entry) {
        return entry.second.data.IAPId == product.Data().Id;
    });
    if (!ours) return false;
    buyoutPending_ = false;
    CollectBalance();
    return true;
}

void BankManager::InitData(Done done) {
    // Cleared first, so with the database closed there are no levels and Buyout refuses each id.
    bankData_.clear();
    if (Client::Inst != nullptr && Client::Inst->Data().IsOpen()) bankData_ = Client::Inst->Data().MapById<BankData>();
    ClientModule::InitData(std::move(done));
}

void BankManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    const JObjectPtr saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    balance_ = saved->OptInt("Balance", 0);
    if (balance_ < 0) {
        Client::LogError(TextFormat::FormatValues("[ModBank] Saved Balance {0} is below 0, read as 0", balance_));
        balance_ = 0;
    }
    hasDailyShow = saved->OptBool("HasDailyShow", false);
    levels_.clear();
    // The old pointers died with the cleared map; LevelList sorts afresh on its next call.
    levelList_.reset();
    for (const auto& [id, row] : bankData_) levels_[id] = BankLevel{row};
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->AddListener<&BankManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

// Saved at once, so a restart does not bring the old flag back.
void BankManager::OnDailyRefresh(ClientEvent, const EventArgs&) {
    hasDailyShow = false;
    SaveInfo(true);
}

void BankManager::ResetInfo() {
    levels_.clear();
    levelList_.reset();
    ClientModule::ResetInfo();
}

// The member names must match those InitInfo reads, or the values fall back to 0 and false on
// loading.
std::shared_ptr<JObject> BankManager::ToJson() {
    auto json = JObject::New();
    json->Set("Balance", balance_);
    json->Set("HasDailyShow", hasDailyShow);
    return json;
}
