/*
 * Tests a counter that regains spent units over time, driven by a fake clock that the tests move
 * with At. Reads such as NowValue work from the clock, so no update call is needed between moving
 * the time and checking the value. The fixture records OnChange calls, and saved JSON is loaded
 * into a second counter to stand for a restart.
 */
#include "foundation/util/AutoRestoreValue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "json/JObject.h"
#include "foundation/util/ClockFixture.h"

namespace {

class AutoRestoreValueTest : public UtcClockTest {
protected:
    // A counter of 5 lives, one back every 600 seconds, with its changes recorded.
    AutoRestoreValue Lives(bool canOverflow = false) {
        AutoRestoreValue lives(5, 600, canOverflow);
        // The callback captures the fixture, so a counter must not outlive the test that made it.
        lives.OnChange = [this](int before, int after) { changes_.emplace_back(before, after); };
        return lives;
    }

    std::vector<std::pair<int, int>> changes_;
};

TEST_F(AutoRestoreValueTest, ASpentUnitComesBackAfterOnePeriod) {
    auto lives = Lives();
    EXPECT_FALSE(lives.IsRestoring());
    EXPECT_TRUE(lives.ChangeValue(-1));
    EXPECT_EQ(changes_, (std::vector<std::pair<int, int>>{{5, 4}}));
    EXPECT_EQ(lives.NowValue(), 4);
    EXPECT_TRUE(lives.IsRestoring());
    EXPECT_EQ(lives.RestoreEndTime(), T + 600);

    At(599);
    EXPECT_EQ(lives.NowValue(), 4);
    EXPECT_EQ(lives.RestoreNextTime(), 1);
    EXPECT_EQ(lives.RestoreAllTime(), 1);
    EXPECT_FALSE(lives.IsReachMax());

    At(600);
    EXPECT_EQ(lives.NowValue(), 5);
    EXPECT_TRUE(lives.IsReachMax());
    EXPECT_FALSE(lives.IsRestoring());
    EXPECT_EQ(lives.RestoreEndTime(), 0);
    EXPECT_EQ(lives.RestoreNextTime(), 0);
    EXPECT_EQ(lives.RestoreAllTime(), 0);
}

TEST_F(AutoRestoreValueTest, AnHourClosedRefillsEverything) {
    auto lives = Lives();
    ASSERT_TRUE(lives.ChangeValue(-3));
    JObjectPtr saved = lives.ToJson();
    // Three missing units at 600 seconds each put the end 1800 seconds after the start.
    EXPECT_EQ(saved->ToString(), "{\"RestoreValue\":2,\"RestoreStart\":1700000000,\"RestoreEnd\":1700001800}");

    At(3600);
    AutoRestoreValue reopened(5, 600, false);
    reopened.Init(JObject::Parse(saved->ToString()));
    EXPECT_EQ(reopened.NowValue(), 5);
    EXPECT_FALSE(reopened.IsRestoring());
}

TEST_F(AutoRestoreValueTest, PartOfAUnitWaitedSurvivesASaveAndRestart) {
    auto lives = Lives();
    ASSERT_TRUE(lives.ChangeValue(-3));
    At(900);
    EXPECT_EQ(lives.NowValue(), 3);
    JObjectPtr saved = lives.ToJson();

    At(1250);
    AutoRestoreValue reopened(5, 600, false);
    reopened.Init(saved);
    // By 1250 two periods of 600 have passed since T, so the value is 2 + 2 = 4. The third unit is
    // due at 1800, which leaves 550 seconds. Restarting the wait at the save would lose the 300
    // seconds already waited by then.
    EXPECT_EQ(reopened.NowValue(), 4);
    EXPECT_EQ(reopened.RestoreNextTime(), 550);
    EXPECT_EQ(reopened.RestoreEndTime(), T + 1800);
}

TEST_F(AutoRestoreValueTest, ASpendWhileRefillingKeepsTheRunningUnit) {
    auto lives = Lives();
    ASSERT_TRUE(lives.ChangeValue(-1));
    At(300);
    ASSERT_TRUE(lives.ChangeValue(-3));
    EXPECT_EQ(lives.NowValue(), 1);
    // The unit begun at T still ends at T + 600, and three more follow it: 600 + 3 * 600 = 2400.
    EXPECT_EQ(lives.RestoreEndTime(), T + 2400);
    EXPECT_EQ(lives.RestoreNextTime(), 300);
    At(600);
    EXPECT_EQ(lives.NowValue(), 2);
    At(2399);
    EXPECT_EQ(lives.NowValue(), 4);
    At(2400);
    EXPECT_EQ(lives.NowValue(), 5);
}

TEST_F(AutoRestoreValueTest, ASpendBeyondTheValueIsRefused) {
    auto lives = Lives();
    EXPECT_FALSE(lives.ChangeValue(-6));
    EXPECT_EQ(lives.NowValue(), 5);
    EXPECT_FALSE(lives.IsRestoring());
    EXPECT_TRUE(changes_.empty());
    EXPECT_TRUE(lives.ChangeValue(-5));
    EXPECT_EQ(lives.NowValue(), 0);
    EXPECT_FALSE(lives.ChangeValue(-1));
    EXPECT_TRUE(lives.ChangeValue(0));
    // Refused spends report nothing, while a change of zero is accepted and reported as {0, 0}.
    EXPECT_EQ(changes_, (std::vector<std::pair<int, int>>{{5, 0}, {0, 0}}));
}

TEST_F(AutoRestoreValueTest, OverflowStaysAboveTheMaximumOnlyWhenAllowed) {
    auto open = Lives(true);
    EXPECT_TRUE(open.ChangeValue(3));
    EXPECT_EQ(open.NowValue(), 8);
    EXPECT_FALSE(open.IsRestoring());
    EXPECT_EQ(open.RestoreEndTime(), 0);
    At(6000);
    EXPECT_EQ(open.NowValue(), 8);
    EXPECT_TRUE(open.ChangeValue(-2));
    EXPECT_FALSE(open.IsRestoring());
    EXPECT_TRUE(open.ChangeValue(-2));
    EXPECT_TRUE(open.IsRestoring());
    // The wait starts when the value drops below 5, at offset 6000, so time spent above the
    // maximum earns nothing.
    EXPECT_EQ(open.RestoreEndTime(), T + 6000 + 600);
    EXPECT_EQ(changes_, (std::vector<std::pair<int, int>>{{5, 8}, {8, 6}, {6, 4}}));

    changes_.clear();
    auto capped = Lives(false);
    EXPECT_TRUE(capped.ChangeValue(3));
    EXPECT_EQ(capped.NowValue(), 5);
    // The callback runs even when the cap leaves the value at 5.
    EXPECT_EQ(changes_, (std::vector<std::pair<int, int>>{{5, 5}}));
}

TEST_F(AutoRestoreValueTest, SettingTheClockBackRefills) {
    auto lives = Lives();
    ASSERT_TRUE(lives.ChangeValue(-4));
    // The clock now reads earlier than the stored start, and the counter answers by filling up.
    At(-100);
    EXPECT_EQ(lives.NowValue(), 5);
    EXPECT_FALSE(lives.IsRestoring());
}

TEST_F(AutoRestoreValueTest, AZeroRestoreTimeNeverRefillsAndDividesByNothing) {
    AutoRestoreValue stuck(5, 0, false);
    ASSERT_TRUE(stuck.ChangeValue(-2));
    At(10'000);
    EXPECT_EQ(stuck.NowValue(), 3);
    EXPECT_EQ(stuck.RestoreNextTime(), 0);
    EXPECT_TRUE(stuck.IsRestoring());
}

TEST_F(AutoRestoreValueTest, SettersReportOnlyRealChanges) {
    auto lives = Lives();
    lives.SetMaxValue(7);
    EXPECT_TRUE(changes_.empty());
    EXPECT_TRUE(lives.IsRestoring());
    EXPECT_EQ(lives.RestoreEndTime(), T + 1200);
    At(1200);
    EXPECT_EQ(lives.NowValue(), 7);

    lives.SetValue(2, 0);
    // The timed refill from 5 to 7 is not in the list; only the set to 2 is reported.
    EXPECT_EQ(changes_, (std::vector<std::pair<int, int>>{{7, 2}}));
    EXPECT_EQ(lives.RestoreEndTime(), T + 1200 + 5 * 600);

    At(1500);
    lives.SetConfig(3, 300);
    // 300 seconds have passed since the value was set to 2. That is no whole unit under the old
    // period but one under the new, so the value goes from 2 to 3 and is full.
    EXPECT_EQ(changes_.back(), std::make_pair(2, 3));
    lives.SetRestoreTime(100);
    EXPECT_EQ(changes_.size(), 2u);
}

TEST_F(AutoRestoreValueTest, MissingOrMistypedSavedMembersReadAsZero) {
    AutoRestoreValue fresh(5, 600, false);
    fresh.Init(JObject::New());
    EXPECT_EQ(fresh.NowValue(), 0);
    // An empty save reads as a spent counter, not a new one, so all five units are due: 5 * 600 =
    // 3000.
    EXPECT_EQ(fresh.RestoreEndTime(), T + 3000);

    AutoRestoreValue none(5, 600, false);
    none.Init(nullptr);
    EXPECT_EQ(none.NowValue(), 0);

    AutoRestoreValue odd(5, 600, false);
    odd.Init(JObject::Parse("{\"RestoreValue\":\"lots\",\"RestoreStart\":[1],\"RestoreEnd\":true}"));
    EXPECT_EQ(odd.NowValue(), 0);
    EXPECT_EQ(odd.RestoreEndTime(), T + 3000);
}

}  // namespace
