#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlatformHarness.h"
#include "app/ClientModules.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "platform/IAPManager.h"
#include "platform/IAdHost.h"
#include "platform/IPurchaseDelivery.h"
#include "progress/BagManager.h"
#include "progress/IAwardView.h"
#include "progress/ShopManager.h"

namespace fs = std::filesystem;

namespace {

// The store id behind shop entry 1003; the text of Subscriber below has to name the same one.
constexpr const char* Yearly = "standin.noads.yearly";

// The award window's queue: each award waits until the test closes it.
class QueuedAwards final : public IAwardView {
public:
    // Holds the callback back, so a delivery stays unfinished until CloseAll. The count shown is
    // not reset by closing, so it covers the whole test.
    void Show(const RewardItems& items, const std::string&, std::function<void()> onDone) override {
        queue.emplace_back(items, std::move(onDone));
        ++shown;
    }
    void CloseAll() {
        // The queue is moved out first because a callback may show a further award, which would
        // otherwise grow the vector during the loop. Such an award waits for the next CloseAll.
        auto open = std::move(queue);
        queue.clear();
        for (auto& [items, onDone] : open)
            if (onDone) onDone();
    }
    std::vector<std::pair<RewardItems, std::function<void()>>> queue;
    int shown = 0;
};

// The client over the stand-in with the shipped tables and the game's own delivery.
class Game : public PlatformHarness {
public:
    explicit Game(std::string scenario = {}, fs::path dataFolder = {})
        : PlatformHarness(std::move(scenario), {}, std::move(dataFolder)) {
        // Both are done in the constructor, so that tables and delivery are in place before a test
        // calls StartUp.
        UseShippedTables();
        ClientModules::Install(client());
    }
};

// Reads the archive and not the live bag, so goods that were granted but not saved fail the test.
// A missing Amount gives -1, distinct from a saved 0.
int SavedAmount(PlatformHarness& h, ItemId id) {
    return h.OnDisk("ModBag")->OptObject(std::to_string(static_cast<int>(id)))->OptInt("Amount", -1);
}

// What the test does once the store is ready. None leaves everything to the checks that the client
// makes by itself.
enum class Act { None, BuyPack, Restore, RestoreTwice };

struct DeliveryCase {
    const char* name;
    const char* scenario;
    Act act;
    // The shop entry whose saved GetCount is compared; BuyPack also buys it.
    int32_t entry;
    int magic;  // wands added
    // The whole amount in the bag, unlike magic, which is added to what the player starts with.
    int noAd;
    bool adFree;
    int awards;
    int getCount;
    bool recorded;  // the store id is kept as delivered
};

class ShopOverStandin : public testing::Test {
protected:
    // The installed view is a member of this fixture, so the static pointer must be cleared before
    // the fixture goes.
    void TearDown() override {
        IPurchaseDelivery::Install(nullptr);
        IAwardView::Install(nullptr);
        IAdHost::Install(nullptr);
    }
    QueuedAwards awards;
};

class ShopDeliveryTest : public ShopOverStandin, public testing::WithParamInterface<DeliveryCase> {};

TEST_P(ShopDeliveryTest, EachSourceIsDeliveredAsOftenAsItWasPaid) {
    const DeliveryCase& c = GetParam();
    Game h(c.scenario);
    IAwardView::Install(&awards);
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return h.client().IAP->IsStoreReady(); }));
    // Time for the checks of running subscriptions to finish before the amounts are taken.
    h.clock().Advance(2);
    ShopManager& shop = *h.client().Shop;
    // Taken before the act, so the comparison does not depend on how many wands a new player gets.
    const int magic = h.client().Bag->GetItem(ItemId::Magic)->Amount();
    int outcomes = 0;
    bool outcome = false;
    switch (c.act) {
        case Act::None: break;
        case Act::BuyPack:
            shop.Buy(*shop.GetItem(c.entry),
                     [&](bool ok) {
                         ++outcomes;
                         outcome = ok;
                     },
                     "Test", "test", true);
            break;
        case Act::Restore: h.client().IAP->Restore(IAPProductType::Subscription, nullptr); break;
        // The first award is closed before the second restore, so the first delivery is complete
        // and its store id recorded. The second must then add nothing: one award and a GetCount of
        // 1, as after a single restore.
        case Act::RestoreTwice:
            h.client().IAP->Restore(IAPProductType::Subscription, nullptr);
            h.clock().Advance(1);
            awards.CloseAll();
            h.client().IAP->Restore(IAPProductType::Subscription, nullptr);
            break;
    }
    h.clock().Advance(4);
    const int shown = awards.shown;
    awards.CloseAll();
    h.clock().Advance(2);
    if (c.act == Act::BuyPack) {
        // The buyer hears once, after its award.
        EXPECT_EQ(outcomes, 1);
        EXPECT_TRUE(outcome);
    }
    EXPECT_EQ(shown, c.awards);
    EXPECT_EQ(SavedAmount(h, ItemId::Magic), magic + c.magic);
    EXPECT_EQ(SavedAmount(h, ItemId::NoAd), c.noAd);
    EXPECT_EQ(h.client().Ad->IsAdFree(), c.adFree);
    const JObjectPtr saved = h.OnDisk("ModShop");
    EXPECT_EQ(saved->OptObject(std::to_string(c.entry))->OptInt("GetCount", -1), c.getCount);
    bool recorded = false;
    const JArrayPtr ids = saved->OptArray("DeliveredStoreIds");
    // The array may be absent when nothing was recorded, hence the null test in the loop
    // condition.
    for (int i = 0; ids && i < ids->Count(); ++i) recorded = recorded || ids->At(i)->OptString() == Yearly;
    EXPECT_EQ(recorded, c.recorded);
    // No order may stay open, not even the one for an unknown id that delivers nothing.
    EXPECT_TRUE(h.client().IAP->PendingOrders().empty());
}

constexpr const char* Subscriber = R"({"Owned": ["standin.noads.yearly"]})";

// A running subscription sets the ad-free state without an award or a count; restoring it adds one
// of each and records the id. The case name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, ShopDeliveryTest,
    testing::Values(DeliveryCase{"PaidPack", "", Act::BuyPack, 2001, 3, 0, false, 1, 1, false},
                    // The checks find the yearly one running: state only, nothing granted.
                    DeliveryCase{"RunningSubscription", Subscriber, Act::None, 1003, 0, 1, true, 0, 0, false},
                    DeliveryCase{"RestoredSubscription", Subscriber, Act::Restore, 1003, 0, 1, true, 1, 1, true},
                    DeliveryCase{"RestoredTwice", Subscriber, Act::RestoreTwice, 1003, 0, 1, true, 1, 1, true},
                    DeliveryCase{"UnknownId", R"({"Owned": ["standin.unknown"]})", Act::Restore, 1003, 0, 0, false,
                                 0, 0, false}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return info.param.name; });

TEST_F(ShopOverStandin, AVideoThatIsNotReadyOrDoesNotStartFailsTheBuy) {
    // The video is not ready, does not start, or is closed early; each must end in a single
    // refusal.
    for (const char* scenario : {R"({"Ads": {"Video": {"Ready": false}}})", R"({"Ads": {"Video": {"Outcome": "nostart"}}})",
                                 R"({"Ads": {"Video": {"Outcome": "closed"}}})"}) {
        Game h(scenario);
        IAwardView::Install(&awards);
        ASSERT_TRUE(h.StartUp());
        h.clock().Advance(2);
        ShopManager& shop = *h.client().Shop;
        const int shuffle = h.client().Bag->GetItem(ItemId::Shuffle)->Amount();
        int outcomes = 0;
        // Starts as true, so the false expected below must have come from the callback.
        bool outcome = true;
        shop.GetItem(4002)->Buy(
            [&](bool ok) {
                ++outcomes;
                outcome = ok;
            },
            "RefillProp", "refill_prop", false);
        // A video that does not start is given up only at the time-out, so the wait has to go
        // beyond it.
        h.clock().Advance(AdManager::VideoStartTimeout() + 5);
        EXPECT_EQ(outcomes, 1) << scenario;
        EXPECT_FALSE(outcome) << scenario;
        EXPECT_EQ(h.client().Bag->GetItem(ItemId::Shuffle)->Amount(), shuffle) << scenario;
        EXPECT_EQ(shop.GetItem(4002)->getCount, 0) << scenario;
        // The next tap is free to try again.
        EXPECT_FALSE(shop.IsBuying()) << scenario;
    }
}

TEST_F(ShopOverStandin, AFailedPaymentGivesNothingAndADoubleTapIsRefused) {
    Game h(R"({"Products": {"standin.magic.three": {"Outcome": "cancelled"}}})");
    IAwardView::Install(&awards);
    ASSERT_TRUE(h.StartUp());
    h.clock().Advance(2);
    ShopManager& shop = *h.client().Shop;
    const int magic = h.client().Bag->GetItem(ItemId::Magic)->Amount();
    std::vector<bool> outcomes;
    shop.GetItem(2001)->Buy([&](bool ok) { outcomes.push_back(ok); }, "Test", "test", true);
    // Tapped while the first payment is still open, so this buy is refused. Both callbacks report
    // false, one for the refusal and one for the cancelled payment.
    shop.GetItem(2001)->Buy([&](bool ok) { outcomes.push_back(ok); }, "Test", "test", true);
    h.clock().Advance(6);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
    // A single call shows that the second tap did not reach the SDK.
    EXPECT_EQ(h.Calls("purchases").size(), 1u);
    EXPECT_EQ(h.client().Bag->GetItem(ItemId::Magic)->Amount(), magic);
    EXPECT_EQ(awards.shown, 0);
    EXPECT_EQ(shop.GetItem(2001)->getCount, 0);
}

}  // namespace
