/*
 * Checks ShopManager and its entries in a running client, on a database made from the shipped
 * tables plus a few extra rows. Goods are handed out by an entry's own Deliver, by a list of store
 * ids, or by Buy through a free take, a video or a purchase. They land in the bag, and an award
 * may be queued whose closing runs the buyer's callback, so such a test calls CloseAll before it
 * expects an answer. Saved counts and amounts are read after Settle, once the throttled save is
 * written. The wall clock is set by hand where periods and regeneration are tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ItemTestClient.h"
#include "client/EventManager.h"
#include "dbbuild/DbBuilder.h"
#include "engine/core/Log.h"
#include "foundation/util/AutoRestoreValue.h"
#include "foundation/util/WallClock.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "platform/IAPManager.h"
#include "platform/IPurchaseDelivery.h"
#include "progress/BagManager.h"
#include "progress/IAwardView.h"
#include "progress/ShopManager.h"

namespace fs = std::filesystem;

namespace {

// Store ids as the store would report them: the first belongs to entry 2001, the second to entry
// 1003. This Magic is a string and not ItemId::Magic.
constexpr const char* Magic = "standin.magic.three";
constexpr const char* Yearly = "standin.noads.yearly";

// Rows beside the shipped ones, for the kinds the shipped table has none of.
constexpr const char* ExtraRows =
    "3001\t31\tDaily Offer\tCoins on offer.\t\t1001\t3000\t[1001,100]\t0\t0\t1\t86400\t101\n"
    "5001\t41\tFree Wand\tOne wand for nothing.\t\t3001\t5000\t[3001,1]\t0\t0\t1\t0\t0\n"
    "5002\t42\tFree Coins\tCoins that come back.\t\t1001\t5000\t[1001,10]\t0\t3600\t2\t0\t0\n"
    "6001\t51\tOnce Shuffle\tOne shuffle, once.\t\t3002\t6000\t[3002,1]\t0\t0\t1\t0\t102\n"
    "7001\t61\tBroken Goods\tGoods that are no pairs.\t\t3001\t5000\t[3001,1,3002]\t0\t0\t-1\t0\t0\n"
    "2003\t13\tLocked Wands\tFor players of five games.\t\t3001\t1000\t[3001,5]\t5\t0\t-1\t0\t101\n";

// The shipped tables with the extra shop rows, built once.
const fs::path& ShopDataBase() {
    // Built on first use and kept for the process. The process id keeps parallel runs apart, and a
    // folder left under the same id is cleared first. After a failed build the path is still
    // returned, and no later call builds again.
    static const fs::path db = [] {
        const fs::path root = fs::temp_directory_path() / ("kl_shop_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        const fs::path shipped = fs::path(KL_SOURCE_DIR) / "assets/data";
        for (const fs::path& source : DbBuilder::Sources(shipped)) fs::copy_file(source, root / "data" / source.filename());
        // The rows go into the copy, so the shipped table stays as it is. Its last line must end
        // in a line break, or the first extra row would be joined to it. The unnamed stream closes
        // at the end of this statement, so the rows are on the disk before the build reads them.
        std::ofstream(root / "data/ShopItemData.tsv", std::ios::app) << ExtraRows;
        DbBuilder builder;
        if (!builder.Build(shipped / "schema.sql", DbBuilder::Sources(root / "data"), root / "GameData.db"))
            ADD_FAILURE() << "shop tables: " << (builder.Errors().empty() ? "" : builder.Errors().front());
        return root / "GameData.db";
    }();
    return db;
}

// The award window's queue as the shop fills it: every award waits until the test closes it.
class QueuedAwards final : public IAwardView {
public:
    void Show(const RewardItems& items, const std::string&, std::function<void()> onDone) override {
        queue.emplace_back(items, std::move(onDone));
    }
    void CloseAll() {
        // A callback may show another award, which would grow the queue while it is being walked.
        // The queue is therefore moved out first; an award added meanwhile waits for the next
        // CloseAll.
        auto shown = std::move(queue);
        queue.clear();
        for (auto& [items, onDone] : shown)
            if (onDone) onDone();
    }
    std::vector<std::pair<RewardItems, std::function<void()>>> queue;
};

// Records a purchase's answer. The count tells a callback run twice from one run once, which the
// value alone would hide. The callback points at this object, so the object must outlive whatever
// still holds the callback.
struct Outcome {
    int calls = 0;
    bool value = false;
    ShopItem::OnDone Callback() {
        return [this](bool ok) {
            ++calls;
            value = ok;
        };
    }
};

class ShopManagerTest : public testing::Test {
protected:
    void SetUp() override { IAwardView::Install(&awards); }
    void TearDown() override {
        game_.reset();
        IAwardView::Install(nullptr);
        // A test that installs a delivery of its own also removes it, but a failed ASSERT leaves
        // the test before that line, so it is cleared here too.
        IPurchaseDelivery::Install(nullptr);
    }

    void StartWith(const std::string& saved) {
        // The old client must be gone before the next is made; assigning alone would build the new
        // one while the old still lived.
        game_.reset();
        game_ = std::make_unique<ItemTestClient>(saved, ItemTestClient::Tables::Shipped);
        // Start-up reads the tables, so the path has to be set between making the client and
        // starting it.
        game_->client().SetDataBasePath(ShopDataBase());
        ASSERT_TRUE(game_->StartUp());
        // The store's answers and the subscription cycle, then past the save throttle.
        Settle();
    }
    // A relaunch over what the last run left on the disk.
    void Relaunch() {
        Settle();
        const std::string saved = game_->Saved();
        StartWith(saved);
    }
    void Settle() { game_->clock().Advance(2); }

    ShopManager& Shop() { return *game_->client().Shop; }
    ShopItem& Entry(int32_t id) {
        ShopItem* item = Shop().GetItem(id);
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }
    int Held(ItemId id) { return game_->Bag().GetItem(id)->Amount(); }
    JObjectPtr SavedShop() { return game_->SavedModule("ModShop"); }
    // The default of -1 tells a missing count from a saved count of 0.
    int SavedCount(int32_t id) { return SavedShop()->OptObject(std::to_string(id))->OptInt("GetCount", -1); }
    int SavedHeld(ItemId id) {
        return game_->SavedModule("ModBag")->OptObject(std::to_string(static_cast<int>(id)))->OptInt("Amount", -1);
    }

    QueuedAwards awards;
    std::unique_ptr<ItemTestClient> game_;
};

// Keeps the order of the list, so a comparison of ids checks the shop's sorting as well as its
// filter.
std::vector<int32_t> Ids(const std::vector<ShopItem*>& items) {
    std::vector<int32_t> ids;
    for (const ShopItem* item : items) ids.push_back(item->Id());
    return ids;
}

TEST_F(ShopManagerTest, SavedFormHoldsOneMemberPerEntryAndReadsBack) {
    StartWith("");
    auto saved = SavedShop();
    for (int32_t id : {1001, 1002, 1003, 2001, 2002, 2003, 3001, 4001, 4002, 5001, 5002, 6001, 7001})
        EXPECT_TRUE(saved->OptObject(std::to_string(id))->Contains("GetCount")) << id;
    // Only an offer keeps its period's start, only a regenerating entry its counter.
    EXPECT_TRUE(saved->OptObject("3001")->Contains("StartShowTime"));
    EXPECT_FALSE(saved->OptObject("2001")->Contains("StartShowTime"));
    EXPECT_TRUE(saved->OptObject("5002")->Contains("RestoreValue"));
    EXPECT_FALSE(saved->OptObject("2001")->Contains("RestoreValue"));
    EXPECT_FALSE(saved->OptBool("HasDailyShow", true));

    ASSERT_TRUE(Entry(2001).Deliver(nullptr, false, "Test"));
    ASSERT_TRUE(Entry(5002).Deliver(nullptr, false, "Test"));
    Shop().hasRemoveAdDailyShow = true;
    Shop().SaveInfo(true);
    Relaunch();
    EXPECT_EQ(Entry(2001).getCount, 1);
    EXPECT_EQ(Entry(5002).getCount, 1);
    // Entry 5002 holds at most 2 units; one delivery leaves 1, and the relaunch must neither
    // refill it nor take another.
    EXPECT_EQ(Entry(5002).RestoreValue()->NowValue(), 1);
    EXPECT_TRUE(Shop().hasRemoveAdDailyShow);
    EXPECT_EQ(Entry(3001).startShowTime, ItemTestClient::StartUnix);
}

TEST_F(ShopManagerTest, LookupsFollowTypeOrderUnlockAndTheAdFilter) {
    StartWith("");
    // Entry 2003 is missing because it is locked until five games have been played, and none has.
    EXPECT_EQ(Ids(Shop().GetItemsByType(ShopItemType::Normal)), (std::vector<int32_t>{1001, 1002, 1003, 2001, 2002}));
    // Entry 7001 is still listed although its goods cannot be paired; the fault shows when it is
    // delivered.
    EXPECT_EQ(Ids(Shop().GetItemsByType(ShopItemType::Free)), (std::vector<int32_t>{5001, 5002, 7001}));
    ASSERT_NE(Shop().FindByFirstGood(ShopItemType::Normal, ItemId::Magic), nullptr);
    EXPECT_EQ(Shop().FindByFirstGood(ShopItemType::Normal, ItemId::Magic)->Id(), 2001);
    EXPECT_EQ(Shop().FindByFirstGood(ShopItemType::Ad, ItemId::Shuffle)->Id(), 4002);
    // The broken row has no goods to match on.
    EXPECT_EQ(Shop().FindByFirstGood(ShopItemType::Free, ItemId::Shuffle), nullptr);
    EXPECT_EQ(Shop().FindByStoreId(Magic)->Id(), 2001);
    EXPECT_EQ(Shop().FindByStoreId(Yearly)->Id(), 1003);
    EXPECT_EQ(Shop().FindByStoreId("standin.unknown"), nullptr);
    EXPECT_TRUE(Shop().CanBuyRemoveAds());

    // A remove-ads entry is not offered while ads are off.
    game_->client().Ad->RemoveAds();
    EXPECT_EQ(Ids(Shop().GetItemsByType(ShopItemType::Normal)), (std::vector<int32_t>{2001, 2002}));
    game_->client().Ad->RestoreAds();
    // Sold once, the weekly entry is gone and the three can no longer be offered together.
    Entry(1001).getCount = 1;
    EXPECT_FALSE(Shop().CanBuyRemoveAds());
    EXPECT_EQ(Ids(Shop().GetItemsByType(ShopItemType::Normal)), (std::vector<int32_t>{1002, 1003, 2001, 2002}));
}

// One delivery each, as the store would hand it to the shop, seen in the saved shop, the saved
// bag and the award queue.
struct DeliveryCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between rows.
    const char* name;
    std::vector<std::string> storeIds;  // through DeliverStoreIds; empty: the entry's own Deliver
    int32_t entry;
    bool delivered;
    int magic;     // wands added
    int shuffle;   // shuffles added
    int noAd;      // the entitlement held afterwards
    size_t awards;
    int getCount;  // the entry's count afterwards
};

class ShopDeliveryTableTest : public ShopManagerTest, public testing::WithParamInterface<DeliveryCase> {};

TEST_P(ShopDeliveryTableTest, DeliversIntoTheSavedBagWithItsAward) {
    const DeliveryCase& c = GetParam();
    StartWith("");
    const int magic = Held(ItemId::Magic);
    const int shuffle = Held(ItemId::Shuffle);
    Engine::LogCapture log;
    Outcome outcome;
    if (c.storeIds.empty()) {
        EXPECT_EQ(Entry(c.entry).Deliver(outcome.Callback(), true, "Test"), c.delivered);
    } else {
        auto ids = JArray::New();
        for (const std::string& id : c.storeIds) ids->Add(id);
        Shop().DeliverStoreIds(ids);
    }
    // Counted before CloseAll, which empties the queue.
    const size_t shown = awards.queue.size();
    awards.CloseAll();
    Settle();
    // DeliverStoreIds takes no callback, so the outcome is checked just for the rows that call the
    // entry's own Deliver.
    if (c.storeIds.empty()) {
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.value, c.delivered);
    }
    EXPECT_EQ(shown, c.awards);
    EXPECT_EQ(SavedHeld(ItemId::Magic), magic + c.magic);
    EXPECT_EQ(SavedHeld(ItemId::Shuffle), shuffle + c.shuffle);
    EXPECT_EQ(SavedHeld(ItemId::NoAd), c.noAd);
    EXPECT_EQ(SavedCount(c.entry), c.getCount);
    if (c.storeIds.empty()) {
        EXPECT_EQ(log.Contains("商品内容参数配置错误，必须成对！"), !c.delivered);
    }
}

// An id named twice in one answer is delivered once: two Magic ids give 3 wands, not 6. An unknown
// id changes nothing. The goods of 7001 are three numbers, [3001,1,3002], so they form no pairs,
// and not even the whole pair at the front is granted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopDeliveryTableTest,
    testing::Values(DeliveryCase{"PaidPack", {Magic}, 2001, true, 3, 0, 0, 1, 1},
                    DeliveryCase{"Subscription", {Yearly}, 1003, true, 0, 0, 1, 1, 1},
                    DeliveryCase{"DuplicateIds", {Yearly, Yearly}, 1003, true, 0, 0, 1, 1, 1},
                    DeliveryCase{"DuplicatePacksInOneAnswer", {Magic, Magic}, 2001, true, 3, 0, 0, 1, 1},
                    DeliveryCase{"UnknownId", {"standin.unknown"}, 2001, false, 0, 0, 0, 0, 0},
                    DeliveryCase{"OddGoods", {}, 7001, false, 0, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return info.param.name; });

TEST_F(ShopManagerTest, ADeliveredSubscriptionIsRecordedUntilItsCheckFindsItLapsed) {
    StartWith("");
    auto ids = JArray::New();
    ids->Add(std::string(Yearly));
    Shop().DeliverStoreIds(ids);
    EXPECT_EQ(awards.queue.size(), 1u);
    awards.CloseAll();
    // The same answer again finds Yearly recorded as delivered, so no second award comes and the
    // count stays at 1.
    Shop().DeliverStoreIds(ids);
    EXPECT_TRUE(awards.queue.empty());
    EXPECT_EQ(Entry(1003).getCount, 1);
    Settle();
    ASSERT_EQ(SavedShop()->OptArray("DeliveredStoreIds")->Count(), 1);
    EXPECT_EQ(SavedShop()->OptArray("DeliveredStoreIds")->At(0)->OptString(), Yearly);
    // A consumable pack is never recorded: every paid one comes.
    auto packs = JArray::New();
    packs->Add(std::string(Magic));
    Shop().DeliverStoreIds(packs);
    Shop().DeliverStoreIds(packs);
    EXPECT_EQ(Entry(2001).getCount, 2);
    EXPECT_FALSE(Shop().IsDelivered(Magic));

    // The store runs no subscription for this player: the next start's check finds it lapsed,
    // so it can be bought again and a later restore of it delivers again.
    Relaunch();
    EXPECT_FALSE(Shop().IsDelivered(Yearly));
    EXPECT_EQ(Entry(1003).getCount, 0);
    EXPECT_EQ(Held(ItemId::NoAd), 0);
    EXPECT_FALSE(game_->client().Ad->IsAdFree());
}

TEST_F(ShopManagerTest, TheTakenCountIsInTheDocumentBeforeTheGoodsAreGranted) {
    StartWith("");
    int countWhenGranted = -1;
    // Runs inside Deliver, at the moment the wands arrive, and reads the shop's part of the
    // document as it stands then. A 1 means the count was raised first; a 0 would mean goods that
    // a stop could leave uncounted, and -1 that this never ran.
    auto sub = game_->Bag().GetItem(ItemId::Magic)->amountChanged.Connect([&](int, int) {
        countWhenGranted =
            game_->client().AllModInfo()->OptObject("ModShop")->OptObject("2001")->OptInt("GetCount", -1);
    });
    ASSERT_TRUE(Entry(2001).Deliver(nullptr, false, "Test"));
    EXPECT_EQ(countWhenGranted, 1);
}

TEST_F(ShopManagerTest, FreeEntriesShowTheirAwardAndADoubleTapBuysOnce) {
    StartWith("");
    const int magic = Held(ItemId::Magic);
    Outcome free;
    Entry(5001).Buy(free.Callback(), "Test", "test", false);
    ASSERT_EQ(awards.queue.size(), 1u);
    // The buyer is answered when the award closes, not when the goods are taken.
    EXPECT_EQ(free.calls, 0);
    awards.CloseAll();
    EXPECT_TRUE(free.value);
    EXPECT_EQ(Held(ItemId::Magic), magic + 1);
    // Sold out, it cannot be taken again.
    Outcome again;
    Entry(5001).Buy(again.Callback(), "Test", "test", false);
    EXPECT_EQ(again.calls, 1);
    EXPECT_FALSE(again.value);

    // Two taps on a video entry: the second is refused while the first video plays.
    const int shuffle = Held(ItemId::Shuffle);
    Outcome first;
    Outcome second;
    Entry(4002).Buy(first.Callback(), "RefillProp", "refill_prop", false);
    Entry(4002).Buy(second.Callback(), "RefillProp", "refill_prop", false);
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.value);
    // Time for the video to end. The first buyer then gets its answer without CloseAll, unlike the
    // free entry above.
    game_->clock().Advance(5);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.value);
    EXPECT_EQ(Held(ItemId::Shuffle), shuffle + 1);
    EXPECT_EQ(Entry(4002).getCount, 1);
}

// The shop as the purchase module's delivery, as the composition installs it.
class ShopAsDelivery final : public IPurchaseDelivery {
public:
    void Deliver(const IAPProduct& product, Source source) override {
        // Goes through the running client at the time of the call, so it may be installed once and
        // holds no pointer to a shop.
        Client::Inst->Shop->DeliverProduct(product, source);
    }
};

TEST_F(ShopManagerTest, APaidEntryIsDeliveredOnceEvenWhenAnotherEntrySharesItsProduct) {
    StartWith("");
    ShopAsDelivery delivery;
    IPurchaseDelivery::Install(&delivery);
    const int coins = Held(ItemId::Coin);
    const int magic = Held(ItemId::Magic);
    Outcome outcome;
    // The offer sells through the wands' product, which the wands' entry comes first with.
    Entry(3001).Buy(outcome.Callback(), "Test", "test", true);
    game_->clock().Advance(4);
    ASSERT_EQ(awards.queue.size(), 1u);
    EXPECT_EQ(outcome.calls, 0);
    awards.CloseAll();
    // The delivery is a local object, so it is uninstalled before it goes out of scope.
    IPurchaseDelivery::Install(nullptr);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.value);
    // Entries 3001 and 2001 share a product, so a delivery looked up by product alone would give
    // wands. The 100 coins, the unchanged wands and the two counts show that the entry being
    // bought takes precedence.
    EXPECT_EQ(Held(ItemId::Coin), coins + 100);
    EXPECT_EQ(Held(ItemId::Magic), magic);
    EXPECT_EQ(Entry(3001).getCount, 1);
    EXPECT_EQ(Entry(2001).getCount, 0);
}

TEST_F(ShopManagerTest, ASoldOutOfferComesBackWithAPeriodStartingAtTheRefresh) {
    StartWith("");
    ASSERT_TRUE(Entry(3001).Deliver(nullptr, false, "Test"));
    EXPECT_TRUE(Shop().GetItemsByType(ShopItemType::Offer).empty());
    // Within the period a new day leaves it sold out.
    WallClock::Set(ItemTestClient::StartUnix + 86400);
    game_->client().Event->Dispatch(ClientEvent::DailyRefresh);
    EXPECT_TRUE(Shop().GetItemsByType(ShopItemType::Offer).empty());
    // Six days on, the period is over. The clock has to be set before the event, since the refresh
    // reads the time to decide whether the offer returns.
    const int64_t later = ItemTestClient::StartUnix + 6 * 86400;
    WallClock::Set(later);
    game_->client().Event->Dispatch(ClientEvent::DailyRefresh);
    EXPECT_EQ(Ids(Shop().GetItemsByType(ShopItemType::Offer)), (std::vector<int32_t>{3001}));
    // The new period starts at the refresh itself, not at the old start plus some whole number of
    // periods.
    EXPECT_EQ(Entry(3001).startShowTime, later);
    Settle();
    EXPECT_EQ(SavedShop()->OptObject("3001")->OptLong("StartShowTime", 0), later);
}

TEST_F(ShopManagerTest, VideoEntriesStartEachDayAfreshAndReloadsAddNoListeners) {
    StartWith("");
    EventManager& events = *game_->client().Event;
    // Taken after start-up as the base to compare with. A reload that connected its handlers again
    // would raise these counts, and one refresh would then do its work several times.
    const size_t listeners = events.ListenerCount(ClientEvent::DailyRefresh);
    const size_t storeReady = game_->client().IAP->StoreReadyAction().ListenerCount();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Entry(4001).Deliver(nullptr, false, "Test"));
    Settle();
    bool reloaded = false;
    game_->client().ReloadInfo([&] { reloaded = true; });
    // Stops after 600 steps, so a reload that never ends fails at the assertion below and does not
    // hang the run.
    for (int i = 0; i < 600 && !reloaded; ++i) game_->clock().Step();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(events.ListenerCount(ClientEvent::DailyRefresh), listeners);
    EXPECT_EQ(game_->client().IAP->StoreReadyAction().ListenerCount(), storeReady);
    // The reload reads the saved document again, so the three takes survive it because Settle had
    // them written.
    EXPECT_EQ(Entry(4001).getCount, 3);
    Shop().hasDailyShow = true;
    Shop().hasRemoveAdDailyShow = true;
    events.Dispatch(ClientEvent::DailyRefresh);
    EXPECT_EQ(Entry(4001).getCount, 0);
    Settle();
    EXPECT_EQ(SavedCount(4001), 0);
    EXPECT_FALSE(SavedShop()->OptBool("HasDailyShow", true));
    EXPECT_FALSE(SavedShop()->OptBool("HasRemoveAdDailyShow", true));
}

TEST_F(ShopManagerTest, ARegeneratingEntryIsOfferedWhileItsCounterHoldsAUnit) {
    StartWith("");
    ASSERT_TRUE(Entry(5002).HasRestore());
    ASSERT_TRUE(Entry(5002).Deliver(nullptr, false, "Test"));
    // Each delivery takes one unit from the counter of 2, so after this one it stands at 0 and the
    // entry leaves the list.
    ASSERT_TRUE(Entry(5002).Deliver(nullptr, false, "Test"));
    EXPECT_FALSE(Entry(5002).IsAvailable());
    EXPECT_EQ(Ids(Shop().GetItemsByType(ShopItemType::Free)), (std::vector<int32_t>{5001, 7001}));
    Settle();
    EXPECT_EQ(SavedShop()->OptObject("5002")->OptInt("RestoreValue", -1), 0);
    // One unit an hour, counted from the time saved before a relaunch.
    Relaunch();
    EXPECT_FALSE(Entry(5002).IsAvailable());
    // Five seconds past the first hour: one unit is back, and the second is not due before 7200
    // seconds.
    WallClock::Set(ItemTestClient::StartUnix + 3600 + 5);
    EXPECT_TRUE(Entry(5002).IsAvailable());
    EXPECT_EQ(Entry(5002).RestoreValue()->NowValue(), 1);
}

TEST_F(ShopManagerTest, ANegativeSavedCountReadsAsZero) {
    // Set up before the start, because the saved counts are read and the message is logged during
    // start-up.
    Engine::LogCapture log;
    StartWith(R"({"ModShop": {"2001": {"GetCount": -4}, "2002": {"GetCount": 2}}})");
    // The count below 0 is replaced for its own entry alone; 2002 keeps its saved 2.
    EXPECT_EQ(Entry(2001).getCount, 0);
    EXPECT_EQ(Entry(2002).getCount, 2);
    EXPECT_TRUE(log.Contains("saved GetCount -4 is below 0"));
}

}  // namespace
