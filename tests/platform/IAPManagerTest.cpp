/*
 * Drives the in-app purchase manager through a simulated client and store, covering prices,
 * payment, delivery, consumption, restores and subscription checks. A test builds a harness,
 * usually with a JSON scenario that sets faults and ownership, starts it, and then moves time by
 * hand, because answers, time-outs and tips arrive through timers. The fixture installs a
 * recording tip view and a recording delivery as globals; together with the harness's log of SDK
 * calls they show what the manager did and in which order. The saved ModIAP object shows what a
 * restart would find. Restart tests end one harness and open another on the same data folder, so
 * what passes between them goes through that folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "PlatformHarness.h"
#include "client/ConfigManager.h"
#include "client/GameUtil.h"
#include "engine/core/Log.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/IAPManager.h"
#include "platform/IPurchaseDelivery.h"
#include "platform/ITipView.h"
#include "platform/ZUVCallbackRegistry.h"
#include "platform/ZUVManager.h"
#include "progress/BagManager.h"

namespace fs = std::filesystem;

namespace {

// Row ids and store ids used here must agree with the shipped purchase table: row 101 is the
// product whose store id is Magic, row 111 is Weekly and row 113 is Yearly.
constexpr int32_t MagicRow = 101;
constexpr const char* Magic = "standin.magic.three";
constexpr const char* Weekly = "standin.noads.weekly";
constexpr const char* Monthly = "standin.noads.monthly";
constexpr const char* Yearly = "standin.noads.yearly";

// The wait tip as a player sees it: shown, its text, and gone once its delayed hide has run.
class RecordingTips final : public ITipView {
public:
    void ShowWait(const std::string& info, bool, bool) override {
        events.push_back("wait:" + info);
        waitShown = true;
    }
    void SetWaitInfo(const std::string& info) override { events.push_back("info:" + info); }
    // Records the hide at once, but the tip counts as shown until the delay has passed on the
    // client's unscaled clock. The timer captures this view, so the view has to outlive the client
    // that holds the timer; the fixture owns the view and the harness is local to the test body,
    // which gives that order.
    void HideWait(double delaySeconds, std::function<void()> onDone) override {
        events.push_back("hide");
        Client::Inst->GetWorld().Timers().After(
            delaySeconds,
            [this, onDone = std::move(onDone)] {
                // Cleared before onDone runs, so a callback that looks at the tip finds it already
                // gone.
                waitShown = false;
                if (onDone) onDone();
            },
            Engine::ClockKind::Unscaled);
    }
    void ShowTip(const std::string& info) override { events.push_back("tip:" + info); }

    std::vector<std::string> events;
    bool waitShown = false;
};

// Stands in for the shop: three magic wands into the bag per delivery, so that the saved bag
// shows how often the goods came.
class FakeDelivery final : public IPurchaseDelivery {
public:
    // The hook runs before anything is recorded or added. It can therefore look at the state just
    // ahead of the goods, and if it throws, neither the list nor the bag changes.
    void Deliver(const IAPProduct& product, Source source) override {
        if (before) before(product);
        delivered.emplace_back(product.GetStoreId(), source);
        if (Client::Inst != nullptr && Client::Inst->Bag != nullptr) Client::Inst->Bag->AddItem(ItemId::Magic, 3, "IAP");
    }

    std::vector<std::pair<std::string, Source>> delivered;
    std::function<void(const IAPProduct&)> before;
};

// Keeps the number of calls beside the value, because value starts as false and alone could not
// tell "not answered yet" from "answered false". The callback holds a pointer to this object, so
// an Outcome must live at least as long as the purchase or restore it was handed to.
struct Outcome {
    int calls = 0;
    bool value = false;
    std::function<void(bool)> Callback() {
        return [this](bool v) {
            ++calls;
            value = v;
        };
    }
};

// The client over the stand-in, reading the shipped purchase table.
class Game : public PlatformHarness {
public:
    // The tables are chosen in the constructor so that they are in place before a test calls
    // StartUp. A plain PlatformHarness has no purchase products, which one test near the end
    // relies on.
    explicit Game(std::string scenario = {}, fs::path dataFolder = {})
        : PlatformHarness(std::move(scenario), {}, std::move(dataFolder)) {
        UseShippedTables();
    }
};

IAPManager& Iap(PlatformHarness& h) { return *h.client().IAP; }

IAPProduct& MagicProduct(PlatformHarness& h) {
    IAPProduct* product = Iap(h).GetProduct(MagicRow);
    EXPECT_NE(product, nullptr);
    return *product;
}

int MagicInBag(PlatformHarness& h) { return h.client().Bag->GetItem(ItemId::Magic)->Amount(); }

// Each reportEvent call carries the event name as argument 0 and its properties as argument 1. The
// matching property objects come back in call order, so index 0 is the earliest report of that
// name.
std::vector<JObjectPtr> Reports(PlatformHarness& h, const std::string& name) {
    std::vector<JObjectPtr> found;
    for (auto& call : h.Calls("reportEvent")) {
        auto args = call->OptArray("args");
        if (args->At(0)->AsString() == name) found.push_back(args->At(1)->GetObject());
    }
    return found;
}

// Keeps the order of the calls and any repeats, so comparing with a list checks the sequence as
// well as the set.
std::vector<std::string> CheckedStoreIds(PlatformHarness& h) {
    std::vector<std::string> ids;
    for (auto& call : h.Calls("checkSubscription"))
        ids.push_back(call->OptArray("args")->At(0)->GetObject()->OptString("storeID", ""));
    return ids;
}

// Installs the two doubles globally before each test and shortens the time-outs: 5 s bounds a
// purchase and 3 s bounds a restore. The waits in the tests are worked out from these two numbers,
// so changing one means recalculating them.
class IAPManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ITipView::Install(&tips);
        IPurchaseDelivery::Install(&delivery);
        IAPManager::SetTimeouts(5, 3);
    }
    void TearDown() override {
        // The globals point at members of this fixture, and GoogleTest builds a new fixture for
        // each test, so they are cleared before those members go.
        ITipView::Install(nullptr);
        IPurchaseDelivery::Install(nullptr);
        IAPManager::SetTimeouts(0, 0);
    }

    // Buys the magic wands and steps until the purchase is over, tip and all.
    void Buy(PlatformHarness& h, Outcome& outcome, double seconds = 4) {
        // Four seconds is enough for the store's answer, the delivery, the consumption and the
        // delayed hide of the tip. Tests in which the consumption goes unanswered pass a longer
        // time.
        MagicProduct(h).Purchase(outcome.Callback());
        h.clock().Advance(seconds);
    }

    // The game dies at the moment the goods are handed over: the data folder as it stands then
    // is copied to `snapshot`, which is what the next start finds.
    void BuyAndDieAtDelivery(const fs::path& snapshot, int& bagBefore) {
        {
            // The inner block ends this client before the caller opens another. The bag count goes
            // out through a reference because the fatal ASSERT macros need a function returning
            // void. Such a failure leaves this helper but not the test, which is why callers wrap
            // the call in ASSERT_NO_FATAL_FAILURE.
            Game h;
            ASSERT_TRUE(h.StartUp());
            bagBefore = MagicInBag(h);
            delivery.before = [&](const IAPProduct&) {
                // Copying inside the hook catches the folder when the order is already saved but
                // its goods are not handed over. Whatever this client writes afterwards, on its
                // way down included, does not reach the copy.
                fs::copy(h.DataFolder(), snapshot, fs::copy_options::recursive);
                // Throwing leaves Deliver before it records the product or fills the bag, so the
                // bag in the snapshot still holds bagBefore wands.
                throw std::runtime_error("killed");
            };
            Outcome outcome;
            MagicProduct(h).Purchase(outcome.Callback());
            ASSERT_TRUE(h.StepUntil([&] { return fs::exists(snapshot); }));
        }
        // The hook refers to the client that has just been destroyed, so it must be removed before
        // a later client delivers anything.
        delivery.before = nullptr;
        delivery.delivered.clear();
    }

    RecordingTips tips;
    FakeDelivery delivery;
};

TEST_F(IAPManagerTest, ProductsComeFromTheTableAndPricesAreAskedByType) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    EXPECT_EQ(Iap(h).Products().size(), 8u);
    ASSERT_EQ(h.Calls("updatePrice").size(), 1u);
    auto asked = h.Calls("updatePrice")[0]->OptArray("args")->At(0)->GetObject();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Count(), 8);
    // The request maps each store id to the number of its product type: 0 for the consumable
    // wands, 2 for a subscription.
    EXPECT_EQ(asked->OptInt(Magic, -1), 0);
    EXPECT_EQ(asked->OptInt(Yearly, -1), 2);
    // An unknown row id gives null, so callers have to check before using the product.
    EXPECT_EQ(Iap(h).GetProduct(999), nullptr);
    EXPECT_EQ(Iap(h).FindByStoreId(Weekly)->Data().Id, 111);
}

TEST_F(IAPManagerTest, OrderObjectHasItsEightKeysInOrder) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    IAPProduct& product = MagicProduct(h);
    auto before = product.ToOrderJson(nullptr);
    // Compares the whole text, which pins key order and number format too: a price of 6 is written
    // as 6.0. Before SetOrder the name and description are written as null rather than left out,
    // and a null ext is also written as null.
    EXPECT_EQ(before->ToString(),
              R"({"id":101,"name":null,"desc":null,"storeID":"standin.magic.three","usPrice":0.99,"cnPrice":6.0,"type":0,"ext":null})");
    product.SetOrder("Wands|3", "Three wands", "RefillProp", "refill_prop");
    auto ext = JObject::New();
    ext->Set("k", 1);
    auto order = product.ToOrderJson(ext);
    EXPECT_EQ(order->Keys(), (std::vector<std::string>{"id", "name", "desc", "storeID", "usPrice", "cnPrice", "type", "ext"}));
    EXPECT_EQ(order->OptString("name", ""), "Wands|3");
    EXPECT_EQ(order->OptString("desc", ""), "Three wands");
    EXPECT_EQ(order->OptObject("ext")->OptInt("k", 0), 1);
}

TEST_F(IAPManagerTest, StorePricesAreMergedAndMissingOnesFallBackToTheTable) {
    // The scenario sets a price for the wands alone; the yearly row 113 keeps $29.99.
    Game h(R"({"Products": {"standin.magic.three": {"Price": "1,09 €"}}})");
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }));
    EXPECT_EQ(MagicProduct(h).GetPriceText(), "1,09 €");
    EXPECT_EQ(Iap(h).GetProduct(113)->GetPriceText(), "$29.99");

    // A later update merges over the earlier prices and keeps the others.
    h.client().ZUV->Registry()->DispatchEvent("IAP.Update", R"({"standin.noads.yearly": "29,99 €"})");
    EXPECT_EQ(Iap(h).GetProduct(113)->GetPriceText(), "29,99 €");
    EXPECT_EQ(MagicProduct(h).GetPriceText(), "1,09 €");
    auto prices = h.client().Config->GetValue("IAPPrice")->GetObject();
    ASSERT_TRUE(prices);
    // The update above named one product, yet all eight prices are still in the configuration, so
    // the merged map is what gets stored and not the last message.
    EXPECT_EQ(prices->Count(), 8);
}

TEST_F(IAPManagerTest, WithoutTheStoresAnswerPricesAreTheTablesInDollars) {
    // The store never answers the price request. Start-up still succeeds, the store stays not
    // ready, and the text is a dollar sign followed by the table's usPrice, so 0.99 reads as
    // $0.99.
    Game h(R"({"Faults": {"updatePrice": {"Kind": "none"}}})");
    ASSERT_TRUE(h.StartUp());
    h.clock().Advance(2);
    EXPECT_FALSE(Iap(h).IsStoreReady());
    EXPECT_EQ(MagicProduct(h).GetPriceText(), "$0.99");
    EXPECT_EQ(Iap(h).GetProduct(112)->GetPriceText(), "$4.99");
}

TEST_F(IAPManagerTest, BadPriceMessagesAreLoggedAndChangeNothingElse) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }));
    // Capturing starts once the store has answered, so the counts below cover just the messages
    // dispatched here.
    Engine::LogCapture log;
    auto* registry = h.client().ZUV->Registry();
    // Empty text and a JSON array are both refused as a whole with the same log line, which makes
    // the count 2.
    registry->DispatchEvent("IAP.Update", "");
    registry->DispatchEvent("IAP.Update", "[1,2]");
    EXPECT_EQ(log.Count("IAP.Update carried no object"), 2u);
    // Entries are judged one by one. The number and the nested object are logged and skipped,
    // while the valid text in the same message still reaches row 121.
    registry->DispatchEvent("IAP.Update", R"({"standin.magic.three": 1.5, "standin.shuffle.three": {"x": 1},
                                             "standin.bank.small": "0,99 €"})");
    EXPECT_TRUE(log.Contains("the price of standin.magic.three is no text"));
    EXPECT_TRUE(log.Contains("the price of standin.shuffle.three is no text"));
    EXPECT_EQ(MagicProduct(h).GetPriceText(), "$0.99");
    EXPECT_EQ(Iap(h).GetProduct(102)->GetPriceText(), "$0.99");
    EXPECT_EQ(Iap(h).GetProduct(121)->GetPriceText(), "0,99 €");
}

TEST_F(IAPManagerTest, StoreReadyActionRunsOnceWhenTheStoreAnswersAfterStartUp) {
    // The price answer comes 3 s late, so StartUp finishes first and the action can be connected
    // before it fires.
    Game h(R"({"Faults": {"updatePrice": {"Kind": "late", "Delay": 3}}})");
    ASSERT_TRUE(h.StartUp());
    ASSERT_FALSE(Iap(h).IsStoreReady());
    int runs = 0;
    auto sub = Iap(h).StoreReadyAction().Connect([&] { ++runs; });
    // Subscription checks wait for the store to be ready; none may go out before the prices have
    // arrived.
    EXPECT_TRUE(h.Calls("checkSubscription").empty());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }, 600));
    EXPECT_EQ(runs, 1);
    // A further update, even an empty one, is accepted but must not fire the action again, or
    // whatever hangs on it would run twice.
    h.client().ZUV->Registry()->DispatchEvent("IAP.Update", "{}");
    EXPECT_EQ(runs, 1);
    h.clock().Advance(2);
    EXPECT_EQ(CheckedStoreIds(h), (std::vector<std::string>{Weekly, Monthly, Yearly}));
}

TEST_F(IAPManagerTest, PaidPurchaseDeliversBeforeConsumingAndKeepsTheOrderOnDiskMeanwhile) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    h.clock().Advance(1);
    MagicProduct(h).SetOrder("Magic Wand x3", "Three magic wands.", "RefillProp", "refill_prop");
    Outcome outcome;
    JObjectPtr diskAtDelivery;
    // Starts at a number the hook would not produce here, so the later check for 0 fails if the
    // hook did not run.
    size_t consumeCallsAtDelivery = 99;
    // Runs while the goods are being handed over, the one moment at which the order must be saved
    // and the consumption not yet asked for.
    delivery.before = [&](const IAPProduct&) {
        diskAtDelivery = h.OnDisk("ModIAP");
        consumeCallsAtDelivery = h.Calls("consumable").size();
    };
    // Taken before the click as the lower bound for the saved first pay time; the upper bound is
    // read after the purchase.
    const int64_t clickTime = GameUtil::NowSeconds();
    MagicProduct(h).Purchase(outcome.Callback());
    EXPECT_TRUE(Iap(h).IsPurchasing());
    EXPECT_EQ(tips.events, (std::vector<std::string>{"wait:Loading..."}));
    ASSERT_TRUE(h.StepUntil([&] { return !delivery.delivered.empty(); }));

    // The order was on the disk, not yet delivered, before the goods came, and nothing was
    // consumed yet.
    ASSERT_TRUE(diskAtDelivery);
    auto pending = diskAtDelivery->OptArray("PendingOrders");
    ASSERT_TRUE(pending);
    ASSERT_EQ(pending->Count(), 1);
    EXPECT_EQ(pending->At(0)->GetObject()->OptString("StoreID", ""), Magic);
    EXPECT_FALSE(pending->At(0)->GetObject()->OptString("OrderID", "").empty());
    // The fallback is the opposite of the expected value, so an absent key fails the check instead
    // of passing by default. The other Opt calls on saved flags do the same.
    EXPECT_FALSE(pending->At(0)->GetObject()->OptBool("Delivered", true));
    EXPECT_EQ(consumeCallsAtDelivery, 0u);
    // The goods do not wait for the tip.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.value);
    EXPECT_EQ(delivery.delivered[0].second, IPurchaseDelivery::Source::Purchase);
    // The callback has already run, but the purchase stays open until the success tip has been
    // hidden, so a new one cannot start underneath it.
    EXPECT_TRUE(Iap(h).IsPurchasing());

    h.clock().Advance(3);
    EXPECT_FALSE(Iap(h).IsPurchasing());
    EXPECT_FALSE(tips.waitShown);
    EXPECT_EQ(tips.events, (std::vector<std::string>{"wait:Loading...", "info:Purchase Successful", "hide"}));
    EXPECT_EQ(h.Calls("consumable").size(), 1u);
    EXPECT_FALSE(h.sdk().Owned().IsUnconsumed(Magic));
    EXPECT_TRUE(Iap(h).PendingOrders().empty());
    auto disk = h.OnDisk("ModIAP");
    // With no orders left the key itself is dropped, rather than saved as an empty list.
    EXPECT_FALSE(disk->Contains("PendingOrders"));
    EXPECT_FALSE(disk->OptBool("IsFirstIAP", true));
    EXPECT_DOUBLE_EQ(disk->OptDouble("TotalPayAmount", 0), 0.99);
    EXPECT_GE(disk->OptLong("FirstPayTime", 0), clickTime);
    EXPECT_LE(disk->OptLong("FirstPayTime", 0), GameUtil::NowSeconds());

    auto clicks = Reports(h, "IAP_Any_Click");
    ASSERT_EQ(clicks.size(), 1u);
    // The name and entrance come from SetOrder (its first and fourth arguments) and the amount is
    // the table's dollar price.
    EXPECT_EQ(clicks[0]->ToString(),
              R"({"iap_good_id":"standin.magic.three","iap_order_name":"Magic Wand x3","order_entrance":"refill_prop","pay_amount":0.99})");
    auto success = Reports(h, "IAP_Any_Success");
    ASSERT_EQ(success.size(), 1u);
    // The report says first although the saved IsFirstIAP is false by now: it describes the state
    // before this payment was counted.
    EXPECT_TRUE(success[0]->OptBool("if_first", false));
    EXPECT_TRUE(Reports(h, "IAP_Any_Failed").empty());
}

TEST_F(IAPManagerTest, SecondSuccessKeepsTheFirstPayTimeAndRaisesTheTotal) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    Outcome first;
    Buy(h, first);
    const int64_t firstPay = Iap(h).FirstPayTime();
    ASSERT_NE(firstPay, 0);
    h.clock().Advance(10);
    Outcome second;
    Buy(h, second);
    EXPECT_TRUE(second.value);
    EXPECT_EQ(Iap(h).FirstPayTime(), firstPay);
    // Two payments of 0.99 add up to 1.98. The comparison allows for rounding because the total is
    // a sum of doubles.
    EXPECT_DOUBLE_EQ(Iap(h).TotalPayAmount(), 1.98);
    auto success = Reports(h, "IAP_Any_Success");
    ASSERT_EQ(success.size(), 2u);
    EXPECT_FALSE(success[1]->OptBool("if_first", true));
    int firstPayProperties = 0;
    std::vector<double> accPay;
    for (auto& p : Reports(h, "UserProperty")) {
        if (p->Contains("first_pay_time")) ++firstPayProperties;
        if (p->Contains("acc_pay")) accPay.push_back(p->OptDouble("acc_pay", 0));
    }
    // The first pay time is sent as a user property for the first payment alone, while acc_pay
    // goes out on each success with the running total, here 0.99 and then 1.98.
    EXPECT_EQ(firstPayProperties, 1);
    ASSERT_EQ(accPay.size(), 2u);
    EXPECT_DOUBLE_EQ(accPay[1], 1.98);
    EXPECT_EQ(delivery.delivered.size(), 2u);
}

TEST_F(IAPManagerTest, AnOrderNameHoldingABarIsStillPaid) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    // Bars in the name and description must not keep the store's answer from being matched to this
    // product, so the purchase has to pay out as usual.
    MagicProduct(h).SetOrder("Wands | 3", "Three | wands", "RefillProp", "refill_prop");
    Outcome outcome;
    Buy(h, outcome);
    EXPECT_TRUE(outcome.value);
    EXPECT_EQ(delivery.delivered.size(), 1u);
}

struct FailedCase {
    const char* name;
    const char* scenario;
    double seconds;  // until the failure tip has gone
};

// Joins the shared fixture with a parameter, so each row runs with the same doubles and the same
// short time-outs.
class IAPFailedPurchaseTest : public IAPManagerTest, public ::testing::WithParamInterface<FailedCase> {};

TEST_P(IAPFailedPurchaseTest, FailsWithItsTipAndGivesTheInputBack) {
    Game h(GetParam().scenario);
    ASSERT_TRUE(h.StartUp());
    Outcome outcome;
    MagicProduct(h).Purchase(outcome.Callback());
    EXPECT_TRUE(tips.waitShown);
    // Stops while the failure tip is still up: after 0.7 s for the rows of 2.2 s, and after 5.6 s
    // for the unanswered row, whose time-out fell at 5 s.
    h.clock().Advance(GetParam().seconds - 1.5);
    // The failure tip shows for two seconds before the callback hears of it.
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(Iap(h).IsPurchasing());
    // Brings the total to 2.3 s or 7.2 s, just past the two seconds of the tip. The callback and
    // the release of IsPurchasing both hang on that delayed hide.
    h.clock().Advance(1.6);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.value);
    EXPECT_FALSE(Iap(h).IsPurchasing());
    EXPECT_FALSE(tips.waitShown);
    EXPECT_EQ(tips.events, (std::vector<std::string>{"wait:Loading...", "info:Purchase Failed", "hide"}));
    EXPECT_TRUE(delivery.delivered.empty());
    EXPECT_TRUE(h.Calls("consumable").empty());
    ASSERT_EQ(Reports(h, "IAP_Any_Failed").size(), 1u);
    // A failure does not use up the first purchase: the report still says first, and the flag and
    // the total stay as they were.
    EXPECT_TRUE(Reports(h, "IAP_Any_Failed")[0]->OptBool("if_first", false));
    EXPECT_TRUE(Iap(h).IsFirstIAP());
    EXPECT_DOUBLE_EQ(Iap(h).TotalPayAmount(), 0);
    EXPECT_FALSE(h.OnDisk("ModIAP")->Contains("PendingOrders"));
}

// The lambda turns each row's name into the test's suffix. GoogleTest accepts letters, digits and
// underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, IAPFailedPurchaseTest,
    ::testing::Values(
        FailedCase{"Cancelled", R"({"Products": {"standin.magic.three": {"Outcome": "cancelled"}}})", 2.2},
        FailedCase{"Failed", R"({"Products": {"standin.magic.three": {"Outcome": "failed"}}})", 2.2},
        FailedCase{"Offline", R"({"Network": false})", 2.2},
        // 5 s time-out in these tests, then the failure tip.
        FailedCase{"NeverAnswered", R"({"Products": {"standin.magic.three": {"Outcome": "none"}}})", 7.1}),
    [](const ::testing::TestParamInfo<FailedCase>& info) { return std::string(info.param.name); });

TEST_F(IAPManagerTest, APaymentAfterItsTimeOutIsStillDeliveredAndConsumed) {
    Game h(R"({"Faults": {"purchases": {"Kind": "late", "Delay": 8}}})");
    ASSERT_TRUE(h.StartUp());
    Outcome outcome;
    MagicProduct(h).Purchase(outcome.Callback());
    // The time-out at 5 s plus two seconds of failure tip end at 7 s, so by 7.2 s the caller has
    // been told false and the purchase is closed, while the store's answer is still due at 8 s.
    h.clock().Advance(7.2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.value);
    EXPECT_FALSE(Iap(h).IsPurchasing());
    h.clock().Advance(2);
    ASSERT_EQ(delivery.delivered.size(), 1u);
    // The caller has had its one answer and is not called a second time. The late goods arrive
    // through the delivery, and the player hears of them by a plain tip because the wait tip has
    // gone.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(tips.events.back(), "tip:Purchase Successful");
    h.clock().Advance(1);
    EXPECT_FALSE(h.sdk().Owned().IsUnconsumed(Magic));
    EXPECT_TRUE(Iap(h).PendingOrders().empty());
    EXPECT_DOUBLE_EQ(Iap(h).TotalPayAmount(), 0.99);
}

TEST_F(IAPManagerTest, ASecondPurchaseWhileOneRunsIsRefused) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    Outcome first;
    Outcome second;
    MagicProduct(h).Purchase(first.Callback());
    // Refused on the spot: the callback gets false before any time passes. The running purchase is
    // untouched, and the refused one reaches neither the store nor the click report.
    Iap(h).GetProduct(102)->Purchase(second.Callback());
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.value);
    h.clock().Advance(4);
    EXPECT_TRUE(first.value);
    EXPECT_EQ(h.Calls("purchases").size(), 1u);
    EXPECT_EQ(Reports(h, "IAP_Any_Click").size(), 1u);
    // Once the first is over, buying works again.
    Outcome third;
    Iap(h).GetProduct(102)->Purchase(third.Callback());
    h.clock().Advance(4);
    EXPECT_TRUE(third.value);
}

TEST_F(IAPManagerTest, AFailedConsumeKeepsTheDeliveredOrderForTheNextStart) {
    Game h(R"({"Faults": {"consumable": {"Kind": "none"}}})");
    ASSERT_TRUE(h.StartUp());
    Outcome outcome;
    Buy(h, outcome, 5);
    EXPECT_TRUE(outcome.value);
    ASSERT_EQ(delivery.delivered.size(), 1u);
    auto pending = h.OnDisk("ModIAP")->OptArray("PendingOrders");
    ASSERT_TRUE(pending);
    ASSERT_EQ(pending->Count(), 1);
    // This flag is what the next start goes by. It says the goods are already in the bag, so the
    // order still needs consuming but must not be delivered again.
    EXPECT_TRUE(pending->At(0)->GetObject()->OptBool("Delivered", false));
}

TEST_F(IAPManagerTest, AKillBetweenPaymentAndDeliveryIsDeliveredOnceAtTheNextStart) {
    TempFolder kept;
    const fs::path snapshot = kept.Path() / "data";
    int bagBefore = 0;
    ASSERT_NO_FATAL_FAILURE(BuyAndDieAtDelivery(snapshot, bagBefore));
    {
        Game h({}, snapshot);
        ASSERT_TRUE(h.StartUp());
        // The simulated store keeps its payments in the data folder too, so the copied folder
        // brings the unconsumed payment into this run.
        EXPECT_TRUE(h.sdk().Owned().IsUnconsumed(Magic));
        // An order leaves the pending list after both its delivery and its consumption, so an
        // empty list means the whole recovery is over.
        ASSERT_TRUE(h.StepUntil([&] { return Iap(h).PendingOrders().empty(); }, 600));
        ASSERT_EQ(delivery.delivered.size(), 1u);
        EXPECT_EQ(delivery.delivered[0].second, IPurchaseDelivery::Source::Redelivery);
        // One redelivery adds exactly three wands; 6 more would mean the order was handed out
        // twice. The total below likewise stays at 0.99 for the single payment.
        EXPECT_EQ(MagicInBag(h), bagBefore + 3);
        EXPECT_FALSE(h.sdk().Owned().IsUnconsumed(Magic));
        EXPECT_EQ(h.Calls("consumable").size(), 1u);
        EXPECT_DOUBLE_EQ(Iap(h).TotalPayAmount(), 0.99);
        EXPECT_FALSE(h.OnDisk("ModIAP")->Contains("PendingOrders"));
    }
    delivery.delivered.clear();
    {
        // A further start on the same folder shows that neither the saved orders nor the store
        // still hold anything to deliver or consume.
        Game h({}, snapshot);
        ASSERT_TRUE(h.StartUp());
        h.clock().Advance(3);
        EXPECT_TRUE(delivery.delivered.empty());
        EXPECT_EQ(MagicInBag(h), bagBefore + 3);
        EXPECT_TRUE(h.Calls("consumable").empty());
    }
}

TEST_F(IAPManagerTest, AnOrderDeliveredButNotConsumedIsOnlyConsumedAtTheNextStart) {
    TempFolder kept;
    const fs::path folder = kept.Path() / "data";
    fs::create_directories(folder);
    int bagAfter = 0;
    {
        Game h({}, folder);
        ASSERT_TRUE(h.StartUp());
        // The connection goes between the payment and the consumption.
        delivery.before = [&](const IAPProduct&) { h.sdk().SetNetwork(false); };
        Outcome outcome;
        Buy(h, outcome, 1);
        ASSERT_EQ(delivery.delivered.size(), 1u);
        EXPECT_TRUE(h.sdk().Owned().IsUnconsumed(Magic));
        // Read after the delivery, so it already includes the three wands. The next start must
        // leave the bag at this number.
        bagAfter = MagicInBag(h);
    }
    delivery.before = nullptr;
    delivery.delivered.clear();
    Game h({}, folder);
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).PendingOrders().empty(); }, 600));
    // The order was saved as delivered, so this start goes straight to consuming it.
    EXPECT_TRUE(delivery.delivered.empty());
    EXPECT_EQ(MagicInBag(h), bagAfter);
    EXPECT_FALSE(h.sdk().Owned().IsUnconsumed(Magic));
}

TEST_F(IAPManagerTest, AnOrderTheStoreConsumedWithoutAnsweringIsDroppedAtTheNextStart) {
    TempFolder kept;
    const fs::path folder = kept.Path() / "data";
    fs::create_directories(folder);
    {
        // Here the store does consume the payment but sends no answer, so the client keeps an
        // order that the store no longer lists as unconsumed.
        Game h(R"({"Faults": {"consumable": {"Kind": "none"}}})", folder);
        ASSERT_TRUE(h.StartUp());
        Outcome outcome;
        Buy(h, outcome, 5);
        EXPECT_EQ(Iap(h).PendingOrders().size(), 1u);
    }
    delivery.delivered.clear();
    Game h({}, folder);
    ASSERT_TRUE(h.StartUp());
    // Nothing is left at the store to match the saved order. It has to be dropped without a
    // delivery, or it would stay in the list at each later start.
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).PendingOrders().empty(); }, 600));
    EXPECT_TRUE(delivery.delivered.empty());
    EXPECT_FALSE(h.OnDisk("ModIAP")->Contains("PendingOrders"));
}

TEST_F(IAPManagerTest, WithoutADeliveryAnOrderLeftOverWaitsUnconsumed) {
    TempFolder kept;
    const fs::path snapshot = kept.Path() / "data";
    int bagBefore = 0;
    ASSERT_NO_FATAL_FAILURE(BuyAndDieAtDelivery(snapshot, bagBefore));
    // Removed after the helper, which needs the delivery's hook to take its snapshot.
    IPurchaseDelivery::Install(nullptr);
    Engine::LogCapture log;
    Game h({}, snapshot);
    ASSERT_TRUE(h.StartUp());
    h.clock().Advance(3);
    EXPECT_TRUE(log.Contains("nobody delivers its goods yet"));
    // With nobody to hand over the goods, the order must stay both pending and unconsumed.
    // Consuming it now would end the player's claim at the store before anything had been given.
    EXPECT_EQ(Iap(h).PendingOrders().size(), 1u);
    EXPECT_TRUE(h.Calls("consumable").empty());
    EXPECT_TRUE(h.sdk().Owned().IsUnconsumed(Magic));
}

TEST_F(IAPManagerTest, WithoutADeliveryThePurchaseCallbackIsTheDelivery) {
    IPurchaseDelivery::Install(nullptr);
    Game h;
    ASSERT_TRUE(h.StartUp());
    Outcome outcome;
    size_t consumeCallsAtCallback = 99;
    // With no delivery installed, the caller's callback hands out the goods, so it has to run
    // before the consumption is asked for. The count taken inside it proves the order; 99 stands
    // if it does not run.
    MagicProduct(h).Purchase([&](bool paid) {
        consumeCallsAtCallback = h.Calls("consumable").size();
        outcome.Callback()(paid);
    });
    h.clock().Advance(1);
    EXPECT_TRUE(outcome.value);
    EXPECT_EQ(consumeCallsAtCallback, 0u);
    h.clock().Advance(1);
    EXPECT_FALSE(h.sdk().Owned().IsUnconsumed(Magic));
    EXPECT_TRUE(Iap(h).PendingOrders().empty());
}

TEST_F(IAPManagerTest, RestoreKeepsTheAskedTypeAndConsumesARestoredConsumableOnce) {
    // A consumable paid in an earlier run the game never heard of, and a yearly subscription.
    Game h(R"({"Owned": ["standin.noads.yearly"], "Faults": {"updatePrice": {"Kind": "late", "Delay": 3}}})");
    ASSERT_TRUE(h.StartUp());
    // Puts a payment into the store's books without a pending order on the client's side, so a
    // restore is the way to find it.
    h.sdk().Owned().AddPaid(Magic, 0);
    Outcome early;
    Outcome earlyOwned;
    // Before the store is ready a restore answers false at once and sends no query, but its type
    // is remembered for a repeat.
    Iap(h).Restore(IAPProductType::Consumable, early.Callback());
    Iap(h).Restore(IAPProductType::NonConsumable, earlyOwned.Callback());
    EXPECT_EQ(early.calls, 1);
    EXPECT_FALSE(early.value);
    EXPECT_FALSE(earlyOwned.value);
    EXPECT_TRUE(h.Calls("queryPurchases").empty());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }, 600));
    h.clock().Advance(2);
    // Each restore is repeated with the type it was asked for, once, and without its callback.
    std::vector<int> types;
    for (auto& query : h.Calls("queryPurchases"))
        types.push_back(query->OptArray("args")->At(0)->GetObject()->OptInt("type", -1));
    EXPECT_EQ(types, (std::vector<int>{0, 1}));
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(earlyOwned.calls, 1);
    // The subscription checks deliver the running yearly one; the restore the wands, once.
    int magic = 0;
    // The list also holds the running yearly subscription, so the wands are counted by store id
    // rather than by the size of the list.
    for (auto& [id, source] : delivery.delivered)
        if (id == Magic) {
            ++magic;
            EXPECT_EQ(source, IPurchaseDelivery::Source::Restore);
        }
    EXPECT_EQ(magic, 1);
    EXPECT_EQ(h.Calls("consumable").size(), 1u);
    EXPECT_FALSE(h.sdk().Owned().IsUnconsumed(Magic));

    // A second restore finds nothing left to deliver.
    Outcome again;
    Iap(h).Restore(IAPProductType::Consumable, again.Callback());
    h.clock().Advance(1);
    EXPECT_EQ(again.calls, 1);
    // The payment was consumed after the first restore, so the store reports nothing and the
    // result is false.
    EXPECT_FALSE(again.value);
}

TEST_F(IAPManagerTest, RestoreOfNonConsumablesDeliversWhatTheStoreReports) {
    Game h(R"({"Owned": ["standin.noads.monthly"], "Products": {"standin.noads.monthly": {"Active": false}}})");
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }));
    h.clock().Advance(1);
    // Drops whatever the checks at start-up delivered, so the count below belongs to the restores
    // alone.
    delivery.delivered.clear();
    Outcome nothing;
    // The type narrows the query: the monthly product is a subscription, so asking for
    // non-consumables finds nothing even though it is owned.
    Iap(h).Restore(IAPProductType::NonConsumable, nothing.Callback());
    h.clock().Advance(1);
    EXPECT_EQ(nothing.calls, 1);
    EXPECT_FALSE(nothing.value);
    Outcome restored;
    Iap(h).Restore(IAPProductType::Subscription, restored.Callback());
    h.clock().Advance(1);
    EXPECT_TRUE(restored.value);
    ASSERT_EQ(delivery.delivered.size(), 1u);
    EXPECT_EQ(delivery.delivered[0].first, Monthly);
    EXPECT_EQ(delivery.delivered[0].second, IPurchaseDelivery::Source::Restore);
    // Restored subscriptions are delivered but not consumed; consumption belongs to consumables
    // such as the wands.
    EXPECT_TRUE(h.Calls("consumable").empty());
}

TEST_F(IAPManagerTest, UnansweredRestoreTimesOut) {
    Game h(R"({"Faults": {"queryPurchases": {"Kind": "none"}}})");
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }));
    Outcome outcome;
    Iap(h).Restore(IAPProductType::NonConsumable, outcome.Callback());
    // Half a second before the 3 s limit the caller has heard nothing; at 3.5 s it has been told
    // false, once.
    h.clock().Advance(2.5);
    EXPECT_EQ(outcome.calls, 0);
    h.clock().Advance(1);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.value);
}

TEST_F(IAPManagerTest, BadResultsAreLoggedAndReadAsEmpty) {
    // The store is kept silent so that the test can answer each restore itself with hand-written
    // text.
    Game h(R"({"Faults": {"queryPurchases": {"Kind": "none"}}})");
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }));
    h.clock().Advance(1);
    delivery.delivered.clear();
    struct Row {
        const char* answer;
        bool restored;
        const char* logged;
    };
    // Covers a result of the wrong kind, a list with no usable entry, an answer without a Result,
    // which counts as empty and needs no log line, and a mixed list. In the last, entry 0 is
    // logged and skipped while the store id after it is still restored.
    const Row rows[] = {
        {R"({"Result": "standin.noads.weekly"})", false, "Result that is no list"},
        {R"({"Result": {"a": 1}})", false, "Result that is no list"},
        {R"({"Result": [1, null, {"x": 2}, ""]})", false, "is no store id"},
        {R"({})", false, nullptr},
        {R"({"Result": [7, "standin.noads.weekly"]})", true, "Entry 0 of the Result"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        Engine::LogCapture log;
        Outcome outcome;
        Iap(h).Restore(IAPProductType::Subscription, outcome.Callback());
        // Read straight after Restore, while the newest callback id is still the one that restore
        // registered; a call in between would send the answer elsewhere.
        const int32_t id = h.client().ZUV->Registry()->LastCallbackId();
        h.client().ZUV->Registry()->DispatchCallback(id, row.answer);
        h.clock().Step(2);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.value, row.restored);
        if (row.logged != nullptr) {
            EXPECT_TRUE(log.Contains(row.logged));
        }
    }
    // One delivery over all five rows: the first four must add nothing.
    ASSERT_EQ(delivery.delivered.size(), 1u);
    EXPECT_EQ(delivery.delivered[0].first, Weekly);
}

TEST_F(IAPManagerTest, SubscriptionChecksRunInOrderAndSetTheStateWhenAllAnswered) {
    Game h(R"({"Owned": ["standin.noads.monthly"]})");
    std::vector<SubscriptionState> heard;
    // Start-up is begun but not run to its end, so the listener is connected before the checks can
    // finish.
    h.BeginStartUp();
    auto sub = Iap(h).SubscriptionStateKnown().Connect([&](SubscriptionState s) { heard.push_back(s); });
    ASSERT_TRUE(h.StepUntil([&] { return h.doneCalls > 0; }));
    ASSERT_TRUE(h.StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(CheckedStoreIds(h), (std::vector<std::string>{Weekly, Monthly, Yearly}));
    // Three checks lead to a single signal, sent once all have answered. One active subscription
    // is enough for Active, though the weekly product by itself is not available.
    EXPECT_EQ(heard, (std::vector<SubscriptionState>{SubscriptionState::Active}));
    EXPECT_EQ(Iap(h).GetSubscriptionState(), SubscriptionState::Active);
    EXPECT_FALSE(Iap(h).FindByStoreId(Weekly)->IsAvailable());
    EXPECT_TRUE(Iap(h).FindByStoreId(Monthly)->IsAvailable());
    // The order object of each check carries no ext.
    EXPECT_TRUE(h.Calls("checkSubscription")[0]->OptArray("args")->At(0)->GetObject()->At("ext")->IsNull());
}

TEST_F(IAPManagerTest, NoRunningSubscriptionIsInactive) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    // Leaving Unknown takes an answer from the checks, so the value read next is a real result and
    // not the starting one.
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).GetSubscriptionState() != SubscriptionState::Unknown; }));
    EXPECT_EQ(Iap(h).GetSubscriptionState(), SubscriptionState::Inactive);
}

// Unknown and Inactive must stay apart. In each row the player owns the yearly subscription, so
// reading a failed check as "no subscription" would deny a paying player.
TEST_F(IAPManagerTest, AFailedCheckLeavesTheSubscriptionStateUnknown) {
    struct Row {
        const char* name;
        const char* scenario;
    };
    const Row rows[] = {
        {"offline", R"({"Owned": ["standin.noads.yearly"], "Network": false})"},
        {"late answers", R"({"Owned": ["standin.noads.yearly"], "Faults": {"checkSubscription": {"Kind": "late", "Delay": 4}}})"},
        {"one check unanswered", R"({"Owned": ["standin.noads.yearly"], "Faults": {"checkSubscription": {"Kind": "none"}}})"},
        {"malformed answer", R"({"Owned": ["standin.noads.yearly"], "Faults": {"checkSubscription": {"Kind": "malformed"}}})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Game h(row.scenario);
        int heard = 0;
        h.BeginStartUp();
        auto sub = Iap(h).SubscriptionStateKnown().Connect([&](SubscriptionState) { ++heard; });
        ASSERT_TRUE(h.StepUntil([&] { return h.doneCalls > 0; }));
        // Every check has had its answer or its time-out.
        h.clock().Advance(12);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(Iap(h).GetSubscriptionState(), SubscriptionState::Unknown);
    }
}

TEST_F(IAPManagerTest, WithoutThePurchaseTableTheSubscriptionStateStaysUnknown) {
    // Uses the plain harness, without the shipped tables, so there are no products. The store
    // still becomes ready, but with nothing to check the state must not turn into Inactive.
    PlatformHarness h;
    ASSERT_TRUE(h.StartUp());
    ASSERT_TRUE(h.StepUntil([&] { return Iap(h).IsStoreReady(); }));
    h.clock().Advance(1);
    EXPECT_TRUE(Iap(h).Products().empty());
    EXPECT_EQ(Iap(h).GetSubscriptionState(), SubscriptionState::Unknown);
}

TEST_F(IAPManagerTest, CheckSubscriptionOfAConsumableAnswersFalseWithoutTheStore) {
    Game h;
    ASSERT_TRUE(h.StartUp());
    h.clock().Advance(1);
    // Counted after the checks of start-up have gone out, so an equal count afterwards shows that
    // this call did not reach the store. The answer comes at once, with no time advanced.
    const size_t before = h.Calls("checkSubscription").size();
    Outcome outcome;
    MagicProduct(h).CheckSubscription(outcome.Callback());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.value);
    EXPECT_EQ(h.Calls("checkSubscription").size(), before);
}

TEST_F(IAPManagerTest, SavedKeysReadBackWithDefaultsAndBadPendingOrdersAreLeftOut) {
    TempFolder kept;
    const fs::path folder = kept.Path() / "data";
    fs::create_directories(folder);
    {
        Game h({}, folder);
        ASSERT_TRUE(h.StartUp());
        auto saved = h.OnDisk("ModIAP");
        // The first start already writes the defaults, and an empty order list adds no key.
        EXPECT_EQ(saved->ToString(), R"({"IsFirstIAP":true,"FirstPayTime":0,"TotalPayAmount":0.0})");
        Outcome outcome;
        Buy(h, outcome);
    }
    {
        Game h({}, folder);
        ASSERT_TRUE(h.StartUp());
        EXPECT_FALSE(Iap(h).IsFirstIAP());
        EXPECT_DOUBLE_EQ(Iap(h).TotalPayAmount(), 0.99);
        EXPECT_NE(Iap(h).FirstPayTime(), 0);
    }
    // A damaged list of pending orders: the entries without a store id go, the good one stays.
    auto doc = JObject::New();
    doc->Set("ModIAP", std::static_pointer_cast<JToken>(JObject::Parse(
                           R"({"PendingOrders": [{"StoreID": 5}, "x", {"OrderID": "a"},
                               {"StoreID": "standin.magic.three", "OrderID": "o-1", "Delivered": true}]})")));
    // Takes the fixture's delivery away before the client starts, so the hand-made order below
    // meets no one who would hand over its goods.
    IPurchaseDelivery::Install(nullptr);
    Engine::LogCapture log;
    Game h;
    ASSERT_TRUE(h.StartUp());
    // Loads the damaged object straight into a client that is already running; the empty function
    // is its completion callback.
    Iap(h).InitInfo(doc, [] {});
    // The three rejected entries are a StoreID that is a number, an entry that is no object, and
    // an object without a StoreID.
    EXPECT_EQ(log.Count("has no store id; left out"), 3u);
    ASSERT_EQ(Iap(h).PendingOrders().size(), 1u);
    EXPECT_EQ(Iap(h).PendingOrders()[0].orderId, "o-1");
    EXPECT_TRUE(Iap(h).PendingOrders()[0].delivered);
    // The damaged object has no IsFirstIAP key, so the flag reads as its default, true.
    EXPECT_TRUE(Iap(h).IsFirstIAP());
}

}  // namespace
