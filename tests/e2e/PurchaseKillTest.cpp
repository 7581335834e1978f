#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "client/Client.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/IAPManager.h"
#include "platform/IPurchaseDelivery.h"
#include "progress/BagManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t MagicRow = 101;
constexpr const char* Magic = "standin.magic.three";

// Stands in for the shop: three magic wands into the bag per delivery. With `kill` set, the
// game dies as the goods are handed over: the data folder is copied as it stands at that moment,
// and nothing of the delivery happens.
class KillingDelivery final : public IPurchaseDelivery {
public:
    void Deliver(const IAPProduct& product, Source) override {
        if (!killAt.empty()) {
            fs::copy(dataFolder, killAt, fs::copy_options::recursive);
            throw std::runtime_error("killed");
        }
        delivered.push_back(product.GetStoreId());
        Client::Inst->Bag->AddItem(ItemId::Magic, 3, "IAP");
    }

    fs::path dataFolder;
    fs::path killAt;
    std::vector<std::string> delivered;
};

int MagicInBag() {
    if (Client::Inst == nullptr || Client::Inst->Bag == nullptr) return -1;
    auto item = Client::Inst->Bag->GetItem(ItemId::Magic);
    return item ? item->Amount() : -1;
}

JObjectPtr StandinState(const fs::path& data) {
    std::ifstream in(data / "StandinState.json");
    std::stringstream text;
    text << in.rdbuf();
    return JObject::OptParse(text.str());
}

class PurchaseKillTest : public ::testing::Test {
protected:
    void SetUp() override { IPurchaseDelivery::Install(&delivery); }
    void TearDown() override { IPurchaseDelivery::Install(nullptr); }

    KillingDelivery delivery;
};

TEST_F(PurchaseKillTest, AKillBetweenPaymentAndDeliveryIsDeliveredOnceAndConsumedAfterTheRelaunch) {
    E2eRun run;
    const fs::path data = run.Folder() / "data";
    const fs::path atKill = run.Folder() / "data-at-kill";
    delivery.dataFolder = data;
    delivery.killAt = atKill;

    // The first run buys the wands as a price button would, once the table is up.
    int before = -1;
    bool bought = false;
    run.observe = [&](const ScriptRunner::Result&, GameManager*) {
        if (bought) return;
        bought = true;
        before = MagicInBag();
        Client::Inst->IAP->GetProduct(MagicRow)->Purchase(nullptr);
    };
    ASSERT_EQ(run.Run({R"({"action": "wait", "seconds": 1})", R"({"action": "wait", "seconds": 3})"}), 0);
    ASSERT_TRUE(fs::exists(atKill)) << "the payment never reached its delivery";
    ASSERT_GE(before, 0);
    EXPECT_TRUE(delivery.delivered.empty());
    ASSERT_TRUE(StandinState(atKill)->OptObject("Unconsumed")->Contains(Magic));

    // What the kill left on the disk is what the next start finds.
    fs::remove_all(data);
    fs::rename(atKill, data);
    delivery.killAt.clear();
    std::vector<int> amounts;
    run.observe = [&](const ScriptRunner::Result&, GameManager*) { amounts.push_back(MagicInBag()); };
    ASSERT_EQ(run.Run({R"({"action": "wait", "seconds": 3})", R"({"action": "relaunch"})",
                       R"({"action": "wait", "seconds": 3})"}),
              0);

    EXPECT_EQ(delivery.delivered, (std::vector<std::string>{Magic}));
    EXPECT_EQ(amounts, (std::vector<int>{before + 3, before + 3, before + 3}));
    EXPECT_TRUE(run.Logged("[ModIAP] Delivered (redelivery): standin.magic.three"));
    EXPECT_TRUE(run.Logged("[ModIAP] Consumed: standin.magic.three"));
    EXPECT_FALSE(StandinState(data)->OptObject("Unconsumed")->Contains(Magic));
    auto saved = run.Saved("ModIAP");
    EXPECT_FALSE(saved->Contains("PendingOrders"));
    EXPECT_FALSE(saved->OptBool("IsFirstIAP", true));
    EXPECT_DOUBLE_EQ(saved->OptDouble("TotalPayAmount", 0), 0.99);
    // The relaunch found nothing left: its trace holds no consumption.
    EXPECT_TRUE(run.Calls("consumable").empty());
}

TEST_F(PurchaseKillTest, AnUnansweredPurchaseTimesOutAndTheWaitTipGoes) {
    IAPManager::SetTimeouts(5, 0);
    E2eRun run;
    run.PastTheGuide();
    run.scenario = R"({"Products": {"standin.magic.three": {"Outcome": "none"}}})";
    int outcomes = 0;
    bool paid = true;
    bool started = false;
    bool purchasingAfter = true;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        if (!started) {
            started = true;
            Client::Inst->IAP->GetProduct(MagicRow)->Purchase([&](bool ok) {
                ++outcomes;
                paid = ok;
            });
            return;
        }
        if (r.kind == "wait") purchasingAfter = Client::Inst->IAP->IsPurchasing();
    };
    // The table takes a tap again once the tip has gone.
    const int code = run.Run({R"({"action": "wait", "seconds": 1})", R"({"action": "wait", "seconds": 8})",
                              R"({"action": "stock"})"});
    IAPManager::SetTimeouts(0, 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(outcomes, 1);
    EXPECT_FALSE(paid);
    EXPECT_FALSE(purchasingAfter);
    EXPECT_TRUE(run.Logged("No answer to the purchase of standin.magic.three"));
    EXPECT_TRUE(delivery.delivered.empty());
}

}  // namespace
