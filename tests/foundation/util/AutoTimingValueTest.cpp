/*
 * Tests a countdown whose period can be extended, saved and reloaded, with the fake clock moved by
 * At. The saved state is a start and an end stamp, and the time left follows from the end and the
 * clock, so a period keeps running between a save and a reload.
 */
#include "foundation/util/AutoTimingValue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "json/JObject.h"
#include "foundation/util/ClockFixture.h"

namespace {

class AutoTimingValueTest : public UtcClockTest {};

TEST_F(AutoTimingValueTest, AddedTimeExtendsWhatIsLeft) {
    AutoTimingValue bonus(0);
    EXPECT_FALSE(bonus.IsRemain());
    std::vector<std::pair<int64_t, int64_t>> changes;
    bonus.OnChange = [&](int64_t before, int64_t after) { changes.emplace_back(before, after); };

    EXPECT_TRUE(bonus.ChangeValue(60));
    EXPECT_EQ(bonus.RemainTime(), 60);
    EXPECT_EQ(bonus.ToJson()->OptLong("TimingEnd", 0), T + 60);
    At(10);
    EXPECT_TRUE(bonus.ChangeValue(30));
    // The 30 seconds go onto the old end, T + 60, not onto the current time; with 10 seconds gone,
    // 80 remain.
    EXPECT_EQ(bonus.ToJson()->OptLong("TimingEnd", 0), T + 90);
    EXPECT_EQ(bonus.ToJson()->OptLong("TimingStart", 0), T);
    EXPECT_EQ(bonus.RemainTime(), 80);
    EXPECT_EQ(changes, (std::vector<std::pair<int64_t, int64_t>>{{0, 60}, {50, 80}}));
}

TEST_F(AutoTimingValueTest, TimeAddedAfterItRanOutStartsANewPeriod) {
    AutoTimingValue bonus(60);
    At(60);
    EXPECT_EQ(bonus.RemainTime(), 0);
    EXPECT_FALSE(bonus.IsRemain());
    At(100);
    bonus.ChangeValue(20);
    // The old period ended at T + 60, so the 20 seconds count from now, T + 100, and the start
    // moves too.
    EXPECT_EQ(bonus.ToJson()->ToString(), "{\"TimingStart\":1700000100,\"TimingEnd\":1700000120}");
    EXPECT_EQ(bonus.RemainTime(), 20);
}

TEST_F(AutoTimingValueTest, SavedPeriodRunsOnAfterARestart) {
    AutoTimingValue bonus(300);
    JObjectPtr saved = JObject::Parse(bonus.ToJson()->ToString());
    At(120);
    AutoTimingValue reopened(0);
    reopened.Init(saved);
    EXPECT_EQ(reopened.RemainTime(), 180);

    AutoTimingValue missing(0);
    missing.Init(JObject::New());
    EXPECT_EQ(missing.RemainTime(), 0);
    missing.Init(nullptr);
    EXPECT_FALSE(missing.IsRemain());
}

}  // namespace
