/*
 * Checks the item bag through a whole started client: the amounts held, the reports and user
 * properties a change sends, the log lines for refused input and the JSON that reaches the
 * archive. A test starts the client on a saved text, empty for a first start, acts on the bag and
 * then reads those outputs. Writes are throttled, so Settle comes between a change and a look at
 * what it wrote. The parameterised groups share the same fixture and vary only their case rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ItemTestClient.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "foundation/util/AutoRestoreValue.h"
#include "foundation/util/WallClock.h"
#include "progress/BagManager.h"
#include "progress/ItemManager.h"

namespace {

// Keeps the order of the input, so comparing the result also checks how the bag sorts its items.
std::vector<int> Ids(const std::vector<std::shared_ptr<BagItem>>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(static_cast<int>(item->GetId()));
    return ids;
}

// The position of the first log line holding text; the line count when there is none.
size_t LineOf(const Engine::LogCapture& log, const std::string& text) {
    const auto& lines = log.Lines();
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
           lines.begin();
}

// The client is built in StartWith and not in the constructor, so each test can choose its save
// and open a log capture before start-up writes its lines.
class BagManagerTest : public testing::Test {
protected:
    // A failed ASSERT_TRUE returns from this helper only, not from the calling test. Fatal
    // assertions also need a void function, so the client is kept in game_ and not returned.
    void StartWith(const std::string& saved) {
        game_ = std::make_unique<ItemTestClient>(saved);
        ASSERT_TRUE(game_->StartUp());
    }
    BagManager& Bag() { return game_->Bag(); }
    // Dereferences the item, so the id must be in the bag; GetItem gives nullptr for an id without
    // a row.
    int AmountOf(ItemId id) { return Bag().GetItem(id)->Amount(); }
    // Past the save throttle, so that whatever was asked for is written.
    void Settle() { game_->clock().Advance(2); }

    std::unique_ptr<ItemTestClient> game_;
};

TEST_F(BagManagerTest, AFirstStartHoldsEveryRowAtItsStartAmount) {
    StartWith("");
    const auto& rows = game_->client().Item->Items();
    ASSERT_EQ(rows.size(), 19u);
    // Walks the item table and not a fixed list, so a row missing from the bag is caught whatever
    // its id.
    for (const auto& [id, row] : rows) {
        auto item = Bag().GetItem(id);
        ASSERT_NE(item, nullptr) << row.Id;
        EXPECT_EQ(item->Amount(), row.InitAmount) << row.Id;
    }
    auto saved = game_->SavedModule("ModBag");
    EXPECT_EQ(saved->Count(), 19);
    EXPECT_EQ(saved->OptObject("3002")->ToString(), R"({"Amount":3,"Selected":false,"New":true,"CostCount":0})");
}

TEST_F(BagManagerTest, ARowStartingBelowZeroIsLoggedAndStartsEmpty) {
    // The capture has to exist before StartWith, because the line is logged while the tables load.
    Engine::LogCapture log;
    StartWith("");
    EXPECT_TRUE(log.Contains("[ItemManager] Item 3003: InitAmount -4 is below 0, read as 0"));
    EXPECT_EQ(AmountOf(static_cast<ItemId>(3003)), 0);
}

// Ends each report with a line break, so one text comparison also settles how many reports there
// were and in what order.
std::string Texts(const std::vector<JObjectPtr>& reports) {
    std::string text;
    for (const auto& r : reports) text += r->ToString() + "\n";
    return text;
}

// Same idea for bare values, parted by spaces: a single value of 150 gives "150 " with the space
// at the end.
std::string Texts(const std::vector<JTokenPtr>& values) {
    std::string text;
    for (const auto& v : values) text += v->ToString() + " ";
    return text;
}

TEST_F(BagManagerTest, AGrantIsReportedCountedAndSavedAtOnce) {
    StartWith("");
    const int writes = game_->writes;
    EXPECT_TRUE(Bag().AddItem(ItemId::Coin, 50, "X"));
    EXPECT_EQ(AmountOf(ItemId::Coin), 150);
    EXPECT_EQ(Texts(game_->Reports("Coin_Add")),
              "{\"add_reason\":\"X\",\"add_count\":50,\"count_before\":100,\"count_after\":150}\n");
    EXPECT_EQ(Texts(game_->UserProperties("coin_left")), "150 ");
    EXPECT_TRUE(game_->Reports("Tool_Add").empty());
    Settle();
    // Compared as greater, not as one more, because the number of writes is not what matters, only
    // that the grant caused one.
    EXPECT_GT(game_->writes, writes);
    EXPECT_EQ(game_->SavedModule("ModBag")->OptObject("1001")->ToString(),
              R"({"Amount":150,"Selected":false,"New":true,"CostCount":0})");
}

TEST_F(BagManagerTest, APropGrantIsReportedWithTheToolsName) {
    StartWith("");
    // The bag starts with one Magic, so a grant of 2 must report 1 before and 3 after.
    EXPECT_TRUE(Bag().AddItem(ItemId::Magic, 2, "DailyTask"));
    EXPECT_EQ(Texts(game_->Reports("Tool_Add")),
              "{\"tool_name\":\"Magic\",\"add_reason\":\"DailyTask\",\"add_count\":2,\"count_before\":1,"
              "\"count_after\":3}\n");
    EXPECT_EQ(Texts(game_->UserProperties("magic_left")), "3 ");
    EXPECT_TRUE(game_->Reports("Coin_Add").empty());
}

// The count is what is asked for; before and after are what is held. They need not add up: asking
// for 4 Shuffle with 3 held ends at 5, yet add_count still reports 4.
struct HeldCase {
    const char* name;
    ItemId id;
    int count;
    const char* event;
    int before;
    int after;
};

// Joins the fixture with the parameter source, so a TEST_P body can use both game_ and GetParam().
class BagManagerHeld : public BagManagerTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(BagManagerHeld, TheReportNamesTheAmountReallyHeld) {
    const HeldCase& c = GetParam();
    StartWith("");
    EXPECT_TRUE(Bag().AddItem(c.id, c.count, "Shop"));
    EXPECT_EQ(AmountOf(c.id), c.after);
    auto reports = game_->Reports(c.event);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->OptInt("add_count", 0), c.count);
    // The default of -1 is no possible amount, so a report without the field fails instead of
    // passing as 0.
    EXPECT_EQ(reports[0]->OptInt("count_before", -1), c.before);
    EXPECT_EQ(reports[0]->OptInt("count_after", -1), c.after);
}

// Shuffle is capped at 5: 3 + 1 gives 4, while 3 + 4 stops at 5. Magic has no cap in reach, so 1 +
// 40 gives 41. For Coin, 100 + 2147483647 does not fit an int and is held at 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, BagManagerHeld,
                         testing::Values(HeldCase{"UnderTheCap", ItemId::Shuffle, 1, "Tool_Add", 3, 4},
                                         HeldCase{"HeldByTheCap", ItemId::Shuffle, 4, "Tool_Add", 3, 5},
                                         HeldCase{"NoCap", ItemId::Magic, 40, "Tool_Add", 1, 41},
                                         HeldCase{"Overflow", ItemId::Coin, 2147483647, "Coin_Add", 100, 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagManagerTest, OtherKindsAreCountedWithoutAReport) {
    StartWith("");
    // Five are granted but only one is held, as this item is capped at 1; the call still returns
    // true.
    EXPECT_TRUE(Bag().AddItem(ItemId::NoAd, 5, "Shop"));
    EXPECT_EQ(AmountOf(ItemId::NoAd), 1);
    EXPECT_TRUE(Bag().AddItem(static_cast<ItemId>(6004), 1, "Shop"));
    EXPECT_TRUE(game_->Reports("Coin_Add").empty());
    EXPECT_TRUE(game_->Reports("Tool_Add").empty());
}

struct NoGrantCase {
    const char* name;
    int count;
};

class BagManagerNoGrant : public BagManagerTest, public testing::WithParamInterface<NoGrantCase> {};

TEST_P(BagManagerNoGrant, CountsOfZeroOrLessAreSkippedWithALine) {
    Engine::LogCapture log;
    StartWith("");
    const int count = GetParam().count;
    // A negative AddItem is a take-away (below); only 0 is no grant there.
    if (count == 0) {
        EXPECT_FALSE(Bag().AddItem(ItemId::Magic, count, "DailyReward"));
    }
    // Unlike AddItem, AddReward has no take-away meaning, so zero and negative counts are both
    // refused here.
    EXPECT_FALSE(Bag().AddReward(RewardItem(ItemId::Shuffle, count), "DailyTask"));
    // A bad row must not hand out the entitlement either.
    EXPECT_FALSE(Bag().AddReward(RewardItem(ItemId::NoAd, count), "Shop"));
    EXPECT_EQ(AmountOf(ItemId::Magic), 1);
    EXPECT_EQ(AmountOf(ItemId::Shuffle), 3);
    EXPECT_EQ(AmountOf(ItemId::NoAd), 0);
    // The amount alone would not prove this, because ads are switched off before the item is
    // counted; the missing log line does.
    EXPECT_FALSE(log.Contains("[ModAd] RemoveAds"));
    if (count == 0) {
        EXPECT_TRUE(log.Contains("AddItem skipped: Magic x 0 for \"DailyReward\""));
    }
    EXPECT_TRUE(log.Contains("AddReward skipped: Shuffle x " + std::to_string(count) + " for \"DailyTask\""));
    EXPECT_TRUE(log.Contains("AddReward skipped: NoAd x " + std::to_string(count) + " for \"Shop\""));
    EXPECT_TRUE(game_->Reports("Tool_Add").empty());
    EXPECT_TRUE(game_->UserProperties("magic_left").empty());
}

// Lowest is the smallest int, whose negation does not fit an int. It is written as a subtraction
// because 2147483648 does not fit one either.
INSTANTIATE_TEST_SUITE_P(Counts, BagManagerNoGrant,
                         testing::Values(NoGrantCase{"Zero", 0}, NoGrantCase{"MinusOne", -1},
                                         NoGrantCase{"Lowest", -2147483647 - 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A take-away is all or nothing: with one held, -1 succeeds and leaves 0, while -2 returns false
// and leaves the 1 untouched.
struct TakeAwayCase {
    const char* name;
    int count;
    bool taken;
    int left;  // of the one wand held at start
};

class BagManagerTakeAway : public BagManagerTest, public testing::WithParamInterface<TakeAwayCase> {};

TEST_P(BagManagerTakeAway, ANegativeCountTakesItemsAwayButNeverBelowZero) {
    StartWith("");
    const TakeAwayCase& c = GetParam();
    ASSERT_EQ(AmountOf(ItemId::Magic), 1);
    EXPECT_EQ(Bag().AddItem(ItemId::Magic, c.count, "Test"), c.taken);
    EXPECT_EQ(AmountOf(ItemId::Magic), c.left);
    Settle();
    // Reads the saved amount with -1 as default, so a missing entry cannot pass for an amount of
    // 0.
    EXPECT_EQ(game_->SavedModule("ModBag")->OptObject("3001")->OptInt("Amount", -1), c.left);
    // Only grants are reported as added.
    EXPECT_TRUE(game_->Reports("Tool_Add").empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, BagManagerTakeAway,
                         testing::Values(TakeAwayCase{"One", -1, true, 0}, TakeAwayCase{"MoreThanHeld", -2, false, 1},
                                         TakeAwayCase{"Lowest", -2147483647 - 1, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagManagerTest, AnIdWithoutARowIsRefused) {
    Engine::LogCapture log;
    StartWith("");
    EXPECT_FALSE(Bag().AddItem(static_cast<ItemId>(9999), 1, "X"));
    EXPECT_TRUE(log.Contains("Item 9999 not exist! ItemEnum: 9999"));
    // The refused grant must not leave an empty entry behind, so the id still yields nullptr.
    EXPECT_EQ(Bag().GetItem(static_cast<ItemId>(9999)), nullptr);
}

TEST_F(BagManagerTest, TheRemoveAdsRewardSwitchesAdsOffBeforeItIsCounted) {
    Engine::LogCapture log;
    StartWith("");
    RewardItems list{std::make_shared<RewardItem>(ItemId::Magic, 2), std::make_shared<RewardItem>(ItemId::NoAd, 1)};
    Bag().AddItems(list, "Shop");
    EXPECT_EQ(AmountOf(ItemId::Magic), 3);
    EXPECT_EQ(AmountOf(ItemId::NoAd), 1);
    // The log serves as the time line: the line that switches ads off must come before the line
    // that shows item 5001 with amount 1. LineOf returns the line count when nothing matches, so
    // the assertion first makes sure the line exists.
    const size_t removed = LineOf(log, "[ModAd] RemoveAds");
    ASSERT_LT(removed, log.Lines().size());
    EXPECT_LT(removed, LineOf(log, R"("5001":{"Amount":1)"));

    // Held already: counted as nothing more, but ads still go off.
    log.Clear();
    EXPECT_TRUE(Bag().AddReward(RewardItem(ItemId::NoAd, 1), "Shop"));
    EXPECT_TRUE(log.Contains("[ModAd] RemoveAds"));
    EXPECT_EQ(AmountOf(ItemId::NoAd), 1);
}

TEST_F(BagManagerTest, ARewardsOwnChangesAreNotTheBags) {
    StartWith("");
    // Lets the writes of start-up finish first, so that they are not mistaken for writes caused by
    // the reward.
    Settle();
    const int writes = game_->writes;
    // A RewardItem carries the same id as the bag's coins but is an object of its own. Changing
    // its amount must neither touch the 100 coins held nor trigger a save.
    RewardItem reward(ItemId::Coin, 5);
    reward.SetAmount(9);
    Settle();
    EXPECT_EQ(game_->writes, writes);
    EXPECT_EQ(AmountOf(ItemId::Coin), 100);
}

TEST_F(BagManagerTest, UsingAPropIsSavedAtOnce) {
    StartWith("");
    Settle();
    bool used = false;
    // The callback is checked without stepping the clock, so Use has to answer before it returns.
    // Taking 2 of the 3 held leaves 1.
    Bag().GetItem(ItemId::Shuffle)->Use(2, [&](bool ok) { used = ok; });
    EXPECT_TRUE(used);
    EXPECT_EQ(Texts(game_->UserProperties("shuffle_left")), "1 ");
    Settle();
    EXPECT_EQ(game_->SavedModule("ModBag")->OptObject("3002")->OptInt("Amount", -1), 1);
}

TEST_F(BagManagerTest, LoadingChecksWhatWasSaved) {
    Engine::LogCapture log;
    // The entries cover the ways a save can be off: an id without a row, a key that is no number,
    // a negative amount, a selected item that is not held and a member of the wrong type. 8003
    // stands before 8001 to show that the save's order does not matter.
    StartWith(R"({"ModBag":{
        "8003":{"Amount":1,"Selected":false,"New":false,"CostCount":0},
        "9999":{"Amount":5},
        "abc":{"Amount":5},
        "3001":{"Amount":-3,"New":false,"CostCount":4},
        "8001":{"Amount":1,"Selected":true,"New":false},
        "6004":{"Amount":0,"Selected":true},
        "8002":{"Amount":1,"New":true},
        "1001":"not an object"}})");
    // Sorted by id, not by the order in the save.
    EXPECT_EQ(Ids(Bag().GetItemsByType(ItemType::ThemeCardBack)), (std::vector<int>{8001, 8002, 8003}));
    EXPECT_EQ(Ids(Bag().GetItemsByType(ItemType::Prop)), (std::vector<int>{3001, 3002, 3003}));
    EXPECT_EQ(Bag().GetItem(static_cast<ItemId>(9999)), nullptr);

    auto magic = Bag().GetItem(ItemId::Magic);
    EXPECT_EQ(magic->Amount(), 0);
    EXPECT_FALSE(magic->IsNew());
    EXPECT_EQ(magic->CostCount(), 4);
    EXPECT_TRUE(log.Contains("[ModBag] Item 3001: saved Amount -3 is below 0, read as 0"));
    // A member that is no object reads as defaults.
    EXPECT_EQ(Bag().GetItem(ItemId::Coin)->Amount(), 0);
    // Not held: not selected, whatever was saved.
    EXPECT_FALSE(Bag().GetItem(static_cast<ItemId>(6004))->IsSelected());
    EXPECT_TRUE(Bag().GetItem(static_cast<ItemId>(8001))->IsSelected());
    // Rows the save did not know start at their start amount.
    EXPECT_EQ(Bag().GetItem(ItemId::Shuffle)->Amount(), 3);

    // The archive is rewritten from the bag, so entries the bag refused are gone from it and
    // corrected flags replace the saved ones.
    auto saved = game_->SavedModule("ModBag");
    EXPECT_FALSE(saved->Contains("9999"));
    EXPECT_FALSE(saved->Contains("abc"));
    // The default is true, so the check holds only if false was really written.
    EXPECT_FALSE(saved->OptObject("6004")->OptBool("Selected", true));
}

TEST_F(BagManagerTest, ARegeneratingItemKeepsRefillingAcrossARestart) {
    StartWith("");
    auto lives = Bag().GetItem(static_cast<ItemId>(2001));
    ASSERT_TRUE(lives->IsAutoRestore());
    // Taking 4 leaves 1, which starts the refill and gives the restart a known value to count
    // from.
    EXPECT_TRUE(lives->ChangeAmount(-4));
    EXPECT_EQ(lives->RestoreValue()->NowValue(), 1);
    Settle();
    // Only the saved text passes to the second client. The first one is destroyed before the
    // second is built, so nothing in memory can carry the refill over.
    const std::string saved = game_->Saved();
    game_.reset();

    // Two and a half minutes later (the wall clock stands still while the frames run).
    game_ = std::make_unique<ItemTestClient>(saved);
    WallClock::Advance(150);
    ASSERT_TRUE(game_->StartUp());
    // Fetched again because the earlier pointer came from the bag of the destroyed client.
    lives = Bag().GetItem(static_cast<ItemId>(2001));
    ASSERT_TRUE(lives->IsAutoRestore());
    // The numbers fit one refill per 60 seconds: 150 seconds add two to the saved 1, with 30
    // seconds left over. The next 30 complete the third minute and give 4, so the remainder must
    // survive the restart.
    EXPECT_EQ(lives->RestoreValue()->NowValue(), 3);
    WallClock::Advance(30);
    EXPECT_EQ(lives->RestoreValue()->NowValue(), 4);
}

TEST_F(BagManagerTest, ResetInfoEmptiesTheBag) {
    StartWith("");
    Bag().ResetInfo();
    // The entries are removed, not set to zero, so AmountOf cannot be used here.
    EXPECT_EQ(Bag().GetItem(ItemId::Coin), nullptr);
    EXPECT_TRUE(Bag().GetItemsByType(ItemType::Prop).empty());
}

}  // namespace
