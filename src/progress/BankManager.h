#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/BankData.h"
#include "client/ClientModule.h"
#include "client/EventManager.h"

class IAPProduct;

// One level of the piggy bank: a row of the bank table.
struct BankLevel {
    BankData data;
};

// The piggy bank: a coin balance the player can buy out through a level's product, with levels
// from the bank table. Saved as "ModBank": {"Balance", "HasDailyShow"}.
class BankManager : public ClientModule {
public:
    BankManager();
    ~BankManager() override;

    int32_t Balance() const { return balance_; }
    bool hasDailyShow = false;

    const std::map<int32_t, BankLevel>& Levels() const { return levels_; }
    // The levels by ascending Limit, built on first use.
    const std::vector<const BankLevel*>& LevelList();

    // The balance into the bag as coins, reason "IAP"; the emptied bank is saved (flushed)
    // before the coins are granted. False, changing nothing, when the bank is empty.
    bool CollectBalance();
    // Buys the bank out through the level's product: paid, the balance is collected and
    // callback(true); refused at once, callback(false), when the bank is empty or the level has
    // no product.
    void Buyout(int32_t levelId, std::function<void(bool)> callback);
    // The purchase module's delivery of a paid buyout; false when no level has that product.
    bool DeliverProduct(const IAPProduct& product);

    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void ResetInfo() override;
    std::shared_ptr<JObject> ToJson() override;

private:
    void OnDailyRefresh(ClientEvent id, const EventArgs& args);

    std::map<int32_t, BankData> bankData_;
    std::map<int32_t, BankLevel> levels_;
    std::optional<std::vector<const BankLevel*>> levelList_;
    int32_t balance_ = 0;
    // A buyout whose payment has not come back yet.
    bool buyoutPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
