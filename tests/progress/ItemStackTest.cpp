/*
 * Checks one stack of an item: its amount with cap and overflow handling, what it announces, how
 * it is built from a row or a goods pair, and what it saves. Parameterized cases cover
 * ChangeAmount and SetAmount, which treat bad input differently: the first refuses to take more
 * than is held, the second clamps. The last tests run on a set wall clock, because regenerating
 * and timed items keep their value in a counter driven by time, apart from the plain amount.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "foundation/util/AutoRestoreValue.h"
#include "foundation/util/AutoTimingValue.h"
#include "foundation/util/WallClock.h"
#include "progress/ItemStack.h"

namespace {

// Builds a row in memory, so these tests need no tables. The defaults mean no cap and no
// regeneration. Id 3001 is ItemId::Magic, which the copy test relies on.
ItemData Row(ItemType kind, int maxAmount = 0, int restoreTime = 0) {
    ItemData row;
    row.Id = 3001;
    row.ItemType = static_cast<int>(kind);
    row.InitAmount = 3;
    row.MaxAmount = maxAmount;
    row.RestoreTime = restoreTime;
    return row;
}

// Every (old, new) the stack announced.
struct Changes {
    // The callback captures this, so the object has to stay where it was built for as long as it
    // listens.
    explicit Changes(ItemStack& stack)
        : token(stack.amountChanged.Connect([this](int o, int n) { seen.emplace_back(o, n); })) {}
    std::vector<std::pair<int, int>> seen;
    // Declared after seen, so the vector exists before the subscription is made and outlives it.
    Engine::Subscription token;
};

// A max of 0 or less means no cap. The result tells whether the request was accepted, not whether
// the amount moved: at 99 of 99, adding 1 returns true and leaves 99.
struct AmountCase {
    const char* name;
    int max;
    int start;
    int delta;
    bool result;
    int after;
};

class ItemStackAmount : public testing::TestWithParam<AmountCase> {};

TEST_P(ItemStackAmount, ChangeAmountKeepsTheAmountInRange) {
    const AmountCase& c = GetParam();
    ItemStack stack(Row(ItemType::Prop, c.max), c.start);
    Changes changes(stack);
    EXPECT_EQ(stack.ChangeAmount(c.delta), c.result);
    EXPECT_EQ(stack.Amount(), c.after);
    // Listeners hear only real changes, so an accepted call that hits the cap must stay silent
    // too.
    if (c.after == c.start)
        EXPECT_TRUE(changes.seen.empty());
    else
        EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{c.start, c.after}}));
}

// The extreme values guard the arithmetic. INT_MAX - 1 + 5 does not fit an int and has to stop at
// INT_MAX, 900 + INT_MAX has to end at the cap of 1000, and INT_MIN has no positive counterpart,
// so code that negates the delta before comparing would go wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemStackAmount,
    testing::Values(AmountCase{"UnderTheCap", 99, 90, 5, true, 95}, AmountCase{"UpToTheCap", 99, 98, 5, true, 99},
                    AmountCase{"AtTheCapStillTrue", 99, 99, 1, true, 99}, AmountCase{"NoCap", 0, 98, 5, true, 103},
                    AmountCase{"NegativeCapIsNoCap", -1, 98, 5, true, 103},
                    AmountCase{"ZeroChangesNothing", 0, 4, 0, false, 4},
                    AmountCase{"TakeWhatIsHeld", 0, 4, -4, true, 0},
                    AmountCase{"BelowZeroRefused", 0, 0, -1, false, 0},
                    AmountCase{"MoreThanHeldRefused", 10, 3, -4, false, 3},
                    AmountCase{"OverflowSaturates", 0, INT_MAX - 1, 5, true, INT_MAX},
                    AmountCase{"OverflowFromTheTop", 0, INT_MAX, INT_MAX, true, INT_MAX},
                    AmountCase{"LargestTakeRefused", 0, 5, INT_MIN, false, 5},
                    AmountCase{"OverflowUnderACap", 1000, 900, INT_MAX, true, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// SetAmount has no result to report, so a value out of range is stored at the nearest end: -5
// becomes 0, and 500 under a cap of 99 becomes 99.
struct SetCase {
    const char* name;
    int max;
    int start;
    int set;
    int stored;
};

class ItemStackSet : public testing::TestWithParam<SetCase> {};

TEST_P(ItemStackSet, SetAmountClampsAndAnnouncesChanges) {
    const SetCase& c = GetParam();
    ItemStack stack(Row(ItemType::Currency, c.max), c.start);
    Changes changes(stack);
    stack.SetAmount(c.set);
    EXPECT_EQ(stack.Amount(), c.stored);
    if (c.stored == c.start)
        EXPECT_TRUE(changes.seen.empty());
    else
        EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{c.start, c.stored}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemStackSet,
                         testing::Values(SetCase{"NegativeStoresZero", 0, 3, -5, 0},
                                         SetCase{"AboveTheCap", 99, 3, 500, 99}, SetCase{"NoCap", 0, 3, 500, 500},
                                         SetCase{"Unchanged", 0, 7, 7, 7}, SetCase{"DownToTheCap", 5, 5, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Asking for 0 counts as not having it, even with one held. Use answers through its callback
// before it returns, since the answers are compared right after the calls. The last Use passes no
// callback to a stack that is already empty, which must neither crash nor take the amount below 0.
TEST(ItemStack, UseAndHas) {
    ItemStack stack(Row(ItemType::Prop), 1);
    EXPECT_FALSE(stack.Has(0));
    EXPECT_TRUE(stack.Has(1));
    EXPECT_FALSE(stack.Has(2));
    std::vector<bool> answers;
    stack.Use(0, [&](bool used) { answers.push_back(used); });
    stack.Use(2, [&](bool used) { answers.push_back(used); });
    stack.Use(1, [&](bool used) { answers.push_back(used); });
    stack.Use(1, nullptr);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(stack.Amount(), 0);
}

TEST(ItemStack, AMissingRowIsLoggedAndLeavesNoData) {
    Engine::LogCapture log;
    ItemStack stack(nullptr, 5);
    EXPECT_EQ(stack.Data(), nullptr);
    EXPECT_TRUE(log.Contains("Item Data is not Exist!"));
}

TEST(ItemStack, ABadGoodsPairIsLoggedAndLeavesNoData) {
    struct Case {
        const char* pair;
        const char* logged;
    };
    // The first pair lacks its amount; the second has both parts, but its name matches no item.
    const Case cases[] = {
        {"[1001]", "Item Info Error: [1001]"},
        {"[\"x\",2]", "Item Data is not Exist! ItemEnum: x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        Engine::LogCapture log;
        auto pair = JArray::Parse(c.pair);
        ItemStack stack(*pair);
        EXPECT_EQ(stack.Data(), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST(ItemStack, AnEmptyStackIsNeverSelected) {
    ItemStack stack(Row(ItemType::ThemeBackDrop), 0);
    stack.SetSelected(true);
    EXPECT_FALSE(stack.IsSelected());
    // The default of true makes a missing member fail, so the saved object must say false itself.
    EXPECT_FALSE(stack.ToJson()->OptBool("Selected", true));
}

TEST(ItemStack, APlainStackSavesItsFourMembers) {
    ItemStack stack(Row(ItemType::ThemeCardBack), 1);
    stack.SetSelected(true);
    stack.SetCostCount(2);
    // The exact text is compared, so the names and the order of the members are part of the check.
    EXPECT_EQ(stack.ToJson()->ToString(), R"({"Amount":1,"Selected":true,"New":true,"CostCount":2})");
}

TEST(ItemStack, ACopyTakesRowAndAmountButNotTheListeners) {
    ItemStack stack(Row(ItemType::Prop, 10), 4);
    Changes changes(stack);
    ItemStack copy(stack);
    EXPECT_EQ(copy.GetId(), ItemId::Magic);
    EXPECT_EQ(copy.Amount(), 4);
    copy.ChangeAmount(3);
    EXPECT_EQ(copy.Amount(), 7);
    EXPECT_EQ(stack.Amount(), 4);
    EXPECT_TRUE(changes.seen.empty());
}

// The wall clock is shared by the whole process, so each test sets it to a fixed second and
// TearDown hands it back to the system.
class ItemStackClock : public testing::Test {
protected:
    static constexpr int64_t Start = 1718000000;
    void SetUp() override { WallClock::Set(Start); }
    void TearDown() override { WallClock::UseSystemClock(); }
};

TEST_F(ItemStackClock, ARegeneratingItemRefillsOverTime) {
    ItemStack lives(Row(ItemType::AutoRestore, 5, 60), 5);
    ASSERT_TRUE(lives.IsAutoRestore());
    ASSERT_NE(lives.RestoreValue(), nullptr);
    // Taking 3 of 5 leaves 2; the second 3 is more than that and is refused, leaving the counter
    // alone.
    EXPECT_TRUE(lives.ChangeAmount(-3));
    EXPECT_EQ(lives.RestoreValue()->NowValue(), 2);
    EXPECT_FALSE(lives.ChangeAmount(-3));
    EXPECT_EQ(lives.RestoreValue()->NowValue(), 2);
    // Changes go to the counter; the plain amount stays as it was built.
    EXPECT_EQ(lives.Amount(), 5);

    struct Step {
        int64_t seconds;
        int value;
    };
    // The steps add up, with one unit due per 60 seconds: 59 s is still 2, 60 s gives 3, 120 s
    // gives 4, 150 s is still 4, 180 s gives 5. The long step of 600 s shows that the counter
    // stops at the cap.
    for (const Step& step : {Step{59, 2}, Step{1, 3}, Step{60, 4}, Step{30, 4}, Step{30, 5}, Step{600, 5}}) {
        WallClock::Advance(step.seconds);
        EXPECT_EQ(lives.RestoreValue()->NowValue(), step.value) << "at +" << (WallClock::UnixSeconds() - Start);
    }
    auto json = lives.ToJson();
    EXPECT_EQ(json->OptInt("RestoreValue", -1), 5);
    EXPECT_TRUE(json->Contains("RestoreStart"));
    EXPECT_TRUE(json->Contains("RestoreEnd"));
}

TEST_F(ItemStackClock, ARegeneratingKindWithoutATimeIsAPlainAmount) {
    // A restore time of 0 turns the counter off even for this kind, so the change lands in the
    // plain amount: 2 + 3 = 5.
    ItemStack tokens(Row(ItemType::AutoRestore, 10, 0), 2);
    EXPECT_FALSE(tokens.IsAutoRestore());
    EXPECT_EQ(tokens.RestoreValue(), nullptr);
    EXPECT_TRUE(tokens.ChangeAmount(3));
    EXPECT_EQ(tokens.Amount(), 5);
    EXPECT_FALSE(tokens.ToJson()->Contains("RestoreValue"));
}

TEST_F(ItemStackClock, ATimedItemCountsRunningTime) {
    ItemData row = Row(ItemType::AutoTiming);
    row.InitAmount = 0;
    ItemStack boost(row, 7);
    ASSERT_TRUE(boost.IsAutoTiming());
    // Amounts are seconds here. 120 less the 100 that pass leaves 20, and 30 more makes 50. The
    // end is therefore Start + 100 + 50, the Start + 150 that is saved as TimingEnd, while the
    // plain amount stays 7.
    EXPECT_TRUE(boost.ChangeAmount(120));
    WallClock::Advance(100);
    EXPECT_EQ(boost.TimingValue()->RemainTime(), 20);
    EXPECT_TRUE(boost.ChangeAmount(30));
    EXPECT_EQ(boost.TimingValue()->RemainTime(), 50);
    EXPECT_EQ(boost.Amount(), 7);
    auto json = boost.ToJson();
    EXPECT_EQ(json->OptLong("TimingEnd", 0), Start + 150);
}

}  // namespace
