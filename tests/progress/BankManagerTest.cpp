/*
 * Covers the coin bank: loading its balance, paying it out by collecting or by a purchase, and the
 * show flag that the daily refresh clears. The fixture starts a whole client on the shipped tables
 * and lets its first writes finish, so later write counts belong to the test. Payouts are checked
 * on both sides, in the bank's balance and in the bag's coins, because the balance has to be gone
 * before the coins arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemTestClient.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "progress/BagManager.h"
#include "progress/BankManager.h"

namespace {

class BankManagerTest : public testing::Test {
protected:
    void StartWith(const std::string& saved) {
        game_ = std::make_unique<ItemTestClient>(saved, ItemTestClient::Tables::Shipped);
        ASSERT_TRUE(game_->StartUp());
        Settle();
    }
    void Settle() { game_->clock().Advance(2); }
    BankManager& Bank() { return *game_->client().Bank; }
    int Coins() { return game_->Bag().GetItem(ItemId::Coin)->Amount(); }

    std::unique_ptr<ItemTestClient> game_;
};

TEST_F(BankManagerTest, WithoutASavedBankItIsEmptyAndItsLevelsComeByLimit) {
    StartWith("");
    EXPECT_EQ(Bank().Balance(), 0);
    EXPECT_FALSE(Bank().hasDailyShow);
    EXPECT_EQ(game_->SavedModule("ModBank")->ToString(), R"({"Balance":0,"HasDailyShow":false})");
    std::vector<int> limits;
    for (const BankLevel* level : Bank().LevelList()) limits.push_back(level->data.Limit);
    // The limits are gathered in list order, so this also checks that the levels rise by limit.
    EXPECT_EQ(limits, (std::vector<int>{500, 1500, 3000}));
}

TEST_F(BankManagerTest, CollectingEmptiesTheBankOnTheDiskBeforeTheCoinsCome) {
    StartWith(R"({"ModBank": {"Balance": 500, "HasDailyShow": true}})");
    const int coins = Coins();
    // No real balance is -1, so the check also fails if the coin signal never fires.
    int balanceWhenPaid = -1;
    // The listener runs while the coins are being paid, so it sees the module data exactly at that
    // moment and not after the call has finished.
    auto sub = game_->Bag().GetItem(ItemId::Coin)->amountChanged.Connect([&](int, int) {
        balanceWhenPaid = game_->client().AllModInfo()->OptObject("ModBank")->OptInt("Balance", -1);
    });
    ASSERT_TRUE(Bank().CollectBalance());
    EXPECT_EQ(balanceWhenPaid, 0);
    EXPECT_EQ(Coins(), coins + 500);
    Settle();
    EXPECT_EQ(game_->SavedModule("ModBank")->OptInt("Balance", -1), 0);
    EXPECT_EQ(game_->Reports("Coin_Add").back()->OptString("add_reason", ""), "IAP");
}

TEST_F(BankManagerTest, AnEmptyBankIsNeitherCollectedNorBoughtOut) {
    Engine::LogCapture log;
    StartWith(R"({"ModBank": {"Balance": -20}})");
    EXPECT_EQ(Bank().Balance(), 0);
    EXPECT_TRUE(log.Contains("Saved Balance -20 is below 0, read as 0"));
    const int coins = Coins();
    EXPECT_FALSE(Bank().CollectBalance());
    // A refused buyout must still answer. The flag starts as true, so only an answer of false can
    // turn it, and the counter catches a second answer.
    int calls = 0;
    bool paid = true;
    Bank().Buyout(1, [&](bool ok) {
        ++calls;
        paid = ok;
    });
    game_->clock().Advance(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(paid);
    EXPECT_EQ(game_->Calls("purchases"), 0u);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(BankManagerTest, ABuyoutPaysTheBalanceOnce) {
    StartWith(R"({"ModBank": {"Balance": 1500}})");
    const int coins = Coins();
    int calls = 0;
    bool paid = false;
    Bank().Buyout(2, [&](bool ok) {
        ++calls;
        paid = ok;
    });
    game_->clock().Advance(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(paid);
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(Bank().Balance(), 0);
}

TEST_F(BankManagerTest, TheDailyRefreshClearsTheShowFlagAndWritesAtOnce) {
    StartWith(R"({"ModBank": {"Balance": 7}})");
    // The flag is first written to the archive as true; otherwise the false read at the end could
    // be a leftover from loading.
    Bank().hasDailyShow = true;
    Bank().SaveInfo(true);
    Settle();
    EXPECT_TRUE(game_->SavedModule("ModBank")->OptBool("HasDailyShow", false));
    const int writes = game_->writes;
    game_->client().Event->Dispatch(ClientEvent::DailyRefresh);
    Settle();
    EXPECT_GT(game_->writes, writes);
    EXPECT_EQ(game_->SavedModule("ModBank")->ToString(), R"({"Balance":7,"HasDailyShow":false})");
}

TEST_F(BankManagerTest, AReloadKeepsOneDailyRefreshListener) {
    StartWith(R"({"ModBank": {"Balance": 7}})");
    EventManager& events = *game_->client().Event;
    // Compared with its own earlier value, as other modules may listen to the same event.
    const size_t listeners = events.ListenerCount(ClientEvent::DailyRefresh);
    bool reloaded = false;
    game_->client().ReloadInfo([&] { reloaded = true; });
    // The limit of 600 steps turns a reload that never ends into a failed assertion instead of a
    // hang.
    for (int i = 0; i < 600 && !reloaded; ++i) game_->clock().Step();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(events.ListenerCount(ClientEvent::DailyRefresh), listeners);
    // An equal count could still hide a listener that no longer reaches the bank, so the event is
    // sent once more and its effect checked.
    Bank().hasDailyShow = true;
    events.Dispatch(ClientEvent::DailyRefresh);
    EXPECT_FALSE(Bank().hasDailyShow);
}

}  // namespace
