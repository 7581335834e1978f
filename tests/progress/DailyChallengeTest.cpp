/*
 * Tests the daily challenge at two levels: a month on its own, with its days, selection and reward
 * tiers, and the manager inside a whole client, which keeps the current and the previous month,
 * plays a day's deal and saves its state. The wall clock decides which day is today, so it is set
 * before start-up and moved by NewDay, which also sends the refresh event. The manager's selected
 * and playing pointers lead into the months it keeps, and several tests check that they follow or
 * are cleared when a month drops out. States are often prepared by writing fields directly and
 * then driven through PlayLevel, OnGameWin or ClaimReward.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ItemTestClient.h"
#include "OpenedWindow.h"
#include "client/ClientEvent.h"
#include "client/EventManager.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "foundation/util/WallClock.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/BagManager.h"
#include "progress/DailyChallengeManager.h"
#include "progress/GameDataManager.h"
#include "progress/ItemId.h"
#include "progress/Msg_Window_DailyChallenge.h"
#include "progress/Msg_Window_GameWin.h"

namespace {

// Noon UTC of the date: the same local date in every zone a test machine runs in.
int64_t Noon(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    // The days count from 1 January 1970 UTC, so the result is in Unix seconds, with 12 * 3600 =
    // 43200 added for noon.
    return duration_cast<seconds>(date.time_since_epoch()).count() + 12 * 3600;
}

// The whole client on the shipped tables, started on a given date, with stand-ins for the win
// window and the calendar; the game menu after them is the test's own opener.
class DailyClient : public ItemTestClient {
public:
    DailyClient(int year, int month, int day, std::string saved = "")
        : ItemTestClient(std::move(saved), Tables::Shipped) {
        // Set after the base class is built and before the test calls StartUp, so the manager
        // picks its months for this date.
        WallClock::Set(Noon(year, month, day));
        Engine::WindowRegistry registry;
        for (int id : {DailyChallengeManager::GameWinWindowId, DailyChallengeManager::CalendarWindowId})
            registry.Register<OpenedWindow>(id, "Windows/Component_Block");
        // Built on the world of the base class. C++ destroys derived members before the base, so
        // the windows go while their world still exists.
        windows_ = std::make_unique<Engine::WindowManager>(world(), std::move(registry));
    }

    DailyChallengeManager& Daily() { return *client().DailyChallenge; }
    GameDataManager& Game() { return *client().Game; }
    // The cast gives nullptr for a window of another class, so callers check the result before
    // using it.
    OpenedWindow* Opened(int id) { return dynamic_cast<OpenedWindow*>(windows_->Get(id)); }
    int Held(ItemId id) {
        auto item = Bag().GetItem(id);
        return item ? item->Amount() : 0;
    }
    // Moves the wall clock to the date and lets the day change be heard.
    void NewDay(int year, int month, int day) {
        // The clock moves first: a listener that reads the date while handling the event must
        // already find the new day.
        WallClock::Set(Noon(year, month, day));
        client().Event->Dispatch(ClientEvent::DailyRefresh);
    }

private:
    std::unique_ptr<Engine::WindowManager> windows_;
};

// Solved days are played days: they carry a deal number, so the save keeps them.
void Complete(DailyChallengeMonth& month, int days) {
    // The count must not exceed the length of the month, as GetLevel returns nullptr beyond its
    // last day.
    for (int d = 1; d <= days; ++d) {
        month.GetLevel(d)->completed = true;
        month.GetLevel(d)->dealIndex = d;
    }
}

TEST(DailyChallengeTest, EachDayHasItsCellInACalendarThatBeginsOnSunday) {
    struct Case {
        int year, month, day, cell, days;
    };
    const Case cases[] = {
        {2026, 12, 1, 2, 31},  {2026, 12, 31, 32, 31},  // begins on a Tuesday
        {2026, 11, 1, 0, 30},  {2026, 11, 30, 29, 30},  // begins on a Sunday
        {2028, 2, 1, 2, 29},   {2028, 2, 29, 30, 29},   // a leap year's February
        {2027, 2, 28, 28, 28},                          // and another year's, on a Monday
        {2026, 8, 31, 36, 31},                          // 31 days from a Saturday: the last row
    };
    for (const Case& c : cases) {
        DailyChallengeMonth month(c.year, c.month);
        EXPECT_EQ(month.daysInMonth, c.days) << c.year << "-" << c.month;
        ASSERT_NE(month.GetLevel(c.day), nullptr);
        // The cell is the number of blank cells before the first, plus the day, minus 1. December
        // 2026 begins on a Tuesday, so it has two blanks and day 31 lands in cell 2 + 31 - 1 = 32.
        EXPECT_EQ(month.GetLevel(c.day)->CalendarCellIndex(), c.cell) << c.year << "-" << c.month << "-" << c.day;
    }
    DailyChallengeMonth february(2027, 2);
    // Days outside the month yield nullptr, here the 29th in a February of 28 days and day 0.
    EXPECT_EQ(february.GetLevel(29), nullptr);
    EXPECT_EQ(february.GetLevel(0), nullptr);
}

TEST(DailyChallengeTest, TheSelectedDayIsTodayOrElseTheLatestUnsolvedPlayableDay) {
    // Fixes today as 15 December 2026. Against it November is a past month with every day
    // playable, and January 2027 lies wholly ahead.
    WallClock::Set(Noon(2026, 12, 15));
    struct Case {
        const char* name;
        int year, month;
        std::vector<int> solved;
        int expected;  // 0: none
    };
    const Case cases[] = {
        {"today unsolved", 2026, 12, {1, 2, 14}, 15},
        {"today solved: the latest unsolved day before it", 2026, 12, {15, 14, 12}, 13},
        {"every day up to today solved: today again", 2026, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15},
        {"a past month: its last day", 2026, 11, {}, 30},
        {"a past month: the latest unsolved day", 2026, 11, {30, 29}, 28},
        {"a month wholly ahead", 2027, 1, {}, 0},
    };
    for (const Case& c : cases) {
        DailyChallengeMonth month(c.year, c.month);
        for (int d : c.solved) month.GetLevel(d)->completed = true;
        // Asking for the selected level also makes the choice: the day found gets its selected
        // flag, which is checked below.
        const DailyChallengeLevel* picked = month.GetSelectedLevel();
        if (c.expected == 0) {
            EXPECT_EQ(picked, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(picked, nullptr) << c.name;
        EXPECT_EQ(picked->day, c.expected) << c.name;
        EXPECT_TRUE(picked->selected) << c.name;
        // A choice once made stays until another day is selected.
        month.GetLevel(c.expected)->completed = !month.GetLevel(c.expected)->completed;
        EXPECT_EQ(month.GetSelectedLevel(), picked) << c.name;
    }
    // The wall clock is shared by the whole process, so the usual start time is put back for the
    // tests that follow.
    WallClock::Set(ItemTestClient::StartUnix);
}

TEST(DailyChallengeTest, SelectingADayMovesTheFlagAndIgnoresADayOfAnotherMonth) {
    DailyChallengeMonth month(2026, 12);
    DailyChallengeMonth other(2026, 11);
    month.SelectLevel(month.GetLevel(3));
    // The second selection has to clear the flag on day 3, so that the flag and the month's
    // selected pointer never disagree.
    month.SelectLevel(month.GetLevel(7));
    EXPECT_FALSE(month.GetLevel(3)->selected);
    EXPECT_TRUE(month.GetLevel(7)->selected);
    EXPECT_EQ(month.selected, month.GetLevel(7));
    // The foreign day has the same number, 7, so the flag and pointer are compared after a call
    // that a check by day number alone would let through.
    month.SelectLevel(other.GetLevel(7));
    EXPECT_EQ(month.selected, month.GetLevel(7));
}

TEST(DailyChallengeTest, RewardTiersNeedTenTwentyAndEveryDay) {
    struct Case {
        int solved;
        bool tier1, tier2, tier3;
    };
    // The cases sit on both sides of each limit: 9 and 10, 19 and 20, and 29 and 30 for a month of
    // 30 days.
    const Case cases[] = {
        {9, false, false, false}, {10, true, false, false}, {19, true, false, false},
        {20, true, true, false},  {29, true, true, false},  {30, true, true, true},
    };
    for (const Case& c : cases) {
        DailyChallengeMonth month(2026, 11);  // 30 days
        Complete(month, c.solved);
        EXPECT_EQ(month.CanClaim(1), c.tier1) << c.solved;
        EXPECT_EQ(month.CanClaim(2), c.tier2) << c.solved;
        EXPECT_EQ(month.CanClaim(3), c.tier3) << c.solved;
        // Progress is the solved share of the whole month, so 10 of 30 days give about 0.333.
        EXPECT_FLOAT_EQ(month.Progress(), static_cast<float>(c.solved) / 30.0f);
    }
    DailyChallengeMonth month(2026, 11);
    Complete(month, 30);
    // A claimed tier blocks only itself: tier 1 stays open although tier 2 is taken, so tiers can
    // be claimed in any order. Tier 4 does not exist and is refused even with every day solved.
    month.rewarded = {2};
    EXPECT_FALSE(month.CanClaim(2));
    EXPECT_TRUE(month.CanClaim(1));
    EXPECT_FALSE(month.CanClaim(4));
}

TEST(DailyChallengeTest, EachTierPaysItsPropsOnceAlsoAfterAKillRightAfterTheClaim) {
    // What the archive holds the instant each claim returns, as a kill would leave it.
    std::vector<std::string> atClaim;
    // Declared outside the block because the restarted clients below compare their props with this
    // starting amount.
    int wands = 0;
    {
        DailyClient c(2026, 12, 31);
        ASSERT_TRUE(c.StartUp());
        Complete(*c.Daily().currentMonth, 31);
        wands = c.Held(ItemId::Magic);
        const int shuffles = c.Held(ItemId::Shuffle);
        int paid = 0;
        for (int tier = 1; tier <= 3; ++tier) {
            // Tier n pays n of each prop, so the running total is 1, then 3, then 6.
            paid += tier;
            // Past the write throttle, so the claim's save reaches the archive at once.
            WallClock::Advance(5);
            const int before = c.writes;
            ASSERT_TRUE(c.Daily().ClaimReward(*c.Daily().currentMonth, tier)) << tier;
            // The clock is not stepped between the claim and this check, so the write has to
            // happen inside ClaimReward itself.
            ASSERT_GT(c.writes, before) << tier;
            atClaim.push_back(c.Saved());
            EXPECT_EQ(c.Held(ItemId::Magic), wands + paid) << tier;
            EXPECT_EQ(c.Held(ItemId::Shuffle), shuffles + paid) << tier;
            // A second claim of the same tier returns false, and the amount read next must not
            // have moved.
            EXPECT_FALSE(c.Daily().ClaimReward(*c.Daily().currentMonth, tier)) << tier;
            EXPECT_EQ(c.Held(ItemId::Magic), wands + paid) << tier;
        }
        EXPECT_EQ(c.Daily().currentMonth->rewarded, (std::vector<int>{1, 2, 3}));
    }
    // Each archive is started as if the game had been killed right after that claim. The date is
    // the same as before, so December is still the current month.
    for (int tier = 1; tier <= 3; ++tier) {
        DailyClient after(2026, 12, 31, atClaim[static_cast<size_t>(tier - 1)]);
        ASSERT_TRUE(after.StartUp());
        DailyChallengeMonth& month = *after.Daily().currentMonth;
        // The props reached the disk with their claim.
        EXPECT_EQ(after.Held(ItemId::Magic), wands + tier * (tier + 1) / 2) << tier;
        // Every tier up to this one must be marked as rewarded in the save. Props without the mark
        // would be paid twice, and the mark without the props would lose them.
        for (int claimed = 1; claimed <= tier; ++claimed) {
            EXPECT_TRUE(month.IsRewarded(claimed)) << tier;
            EXPECT_FALSE(after.Daily().ClaimReward(month, claimed)) << tier;
        }
    }
}

TEST(DailyChallengeTest, TheSaveKeepsPlayedDaysUnderPlainMonthKeysAndTheDayBeingPlayed) {
    std::string saved;
    {
        DailyClient c(2027, 1, 5);
        ASSERT_TRUE(c.StartUp());
        DailyChallengeManager& daily = c.Daily();
        // The month is written without a leading zero. Previous keys in the archive are looked up
        // by this exact text, so padding it would change the saved format.
        EXPECT_EQ(daily.currentMonth->Key(), "2027-1");
        EXPECT_EQ(daily.previousMonth->Key(), "2026-12");
        daily.previousMonth->GetLevel(9)->dealIndex = 41;
        daily.previousMonth->GetLevel(9)->completed = true;
        daily.totalWinCount = 7;
        daily.PlayLevel(daily.currentMonth->GetLevel(5));
        const JObjectPtr json = daily.ToJson();
        // The order of the keys is checked too: current month, previous month, then the manager's
        // own fields.
        EXPECT_EQ(json->Keys(), (std::vector<std::string>{"2027-1", "2026-12", "TotalWinCount", "IsTodayShow", "IsIng",
                                                          "SelectedLevel"}));
        EXPECT_EQ(json->OptString("SelectedLevel"), "2027-1-5");
        // Only day 9 was given a deal number, so no other day of December is written. The number
        // 41 sits in the middle of its entry.
        EXPECT_EQ(json->OptObject("2026-12")->ToString(), "{\"9\":[true,41,true],\"Rewarded\":[]}");
        const int played = daily.currentMonth->GetLevel(5)->dealIndex;
        // Which deal is drawn is left open; the test asks only for a valid number and for the
        // played day to appear in its month.
        EXPECT_GE(played, 0);
        EXPECT_EQ(json->OptObject("2027-1")->Keys(), (std::vector<std::string>{"5", "Rewarded"}));
        // Gives the throttled write time to reach the archive before its text is taken.
        for (int i = 0; i < 240; ++i) c.clock().Step();
        saved = c.Saved();
    }
    {
        DailyClient c(2027, 1, 6, saved);
        ASSERT_TRUE(c.StartUp());
        DailyChallengeManager& daily = c.Daily();
        // The next day is still in January, so the saved key 2027-1-5 can be turned back into a
        // pointer to a day in the current month.
        EXPECT_TRUE(daily.isPlaying);
        ASSERT_NE(daily.playingLevel, nullptr);
        EXPECT_EQ(daily.playingLevel->Key(), "2027-1-5");
        EXPECT_TRUE(daily.previousMonth->GetLevel(9)->completed);
        EXPECT_EQ(daily.previousMonth->GetLevel(9)->dealIndex, 41);
        EXPECT_EQ(daily.totalWinCount, 7);
    }
    // Two months on, the day on the table belongs to neither kept month.
    DailyClient c(2027, 3, 1, saved);
    ASSERT_TRUE(c.StartUp());
    EXPECT_FALSE(c.Daily().isPlaying);
    EXPECT_EQ(c.Daily().playingLevel, nullptr);
    EXPECT_FALSE(c.Daily().ToJson()->Contains("SelectedLevel"));
}

TEST(DailyChallengeTest, TheWinMarksTheDayPlayedNotTheDayBrowsedAndOpensTheChain) {
    DailyClient c(2026, 12, 20);
    ASSERT_TRUE(c.StartUp());
    DailyChallengeManager& daily = c.Daily();
    bool menuOpened = false;
    // The opener is set on the class and not on this manager, and its lambda refers to a local
    // variable. It must therefore be cleared before the test ends, as the last line does.
    DailyChallengeManager::SetLockedMenuOpener([&] { menuOpened = true; });

    DailyChallengeMonth& december = *daily.currentMonth;
    december.SelectLevel(december.GetLevel(12));
    daily.selectedLevel = december.GetLevel(12);
    // Without an argument, PlayLevel takes the day from selectedLevel.
    daily.PlayLevel();
    EXPECT_TRUE(daily.isPlaying);
    EXPECT_EQ(c.Game().CurrentDataIndex, december.GetLevel(12)->dealIndex);
    // The first text of the day's deal is the one put on the table.
    EXPECT_EQ(c.Game().CurrentDeal(), december.GetLevel(12)->GetDeal()[0]);

    // The calendar browses while the deal is on the table.
    daily.selectedMonth = daily.previousMonth.get();
    daily.previousMonth->SelectLevel(daily.previousMonth->GetLevel(3));
    daily.selectedLevel = daily.previousMonth->GetLevel(3);
    december.SelectLevel(december.GetLevel(4));
    // Despite its name, the saved SelectedLevel holds the day being played, 12 December, and not
    // the one browsed.
    EXPECT_EQ(daily.ToJson()->OptString("SelectedLevel"), "2026-12-12");

    const int before = daily.totalWinCount;
    c.Game().OnGameWin();
    EXPECT_TRUE(december.GetLevel(12)->completed);
    EXPECT_FALSE(december.GetLevel(4)->completed);
    EXPECT_FALSE(daily.previousMonth->GetLevel(3)->completed);
    EXPECT_FALSE(daily.isPlaying);
    EXPECT_EQ(daily.totalWinCount, before + 1);
    // The win brings the manager back to the month of the played day and drops the choice made
    // there, so the next request picks a day afresh.
    EXPECT_EQ(daily.selectedMonth, &december);
    EXPECT_EQ(december.selected, nullptr);
    EXPECT_FALSE(daily.ToJson()->Contains("SelectedLevel"));

    OpenedWindow* win = c.Opened(DailyChallengeManager::GameWinWindowId);
    ASSERT_NE(win, nullptr);
    auto winMsg = Engine::MsgAs<Msg_Window_GameWin>(win->lastMsg);
    ASSERT_TRUE(winMsg);
    EXPECT_EQ(winMsg->BtnInfo, "CONTINUE");
    ASSERT_TRUE(winMsg->OnNext);
    // The test presses the buttons itself by calling OnNext. The win window leads to the calendar,
    // and the calendar leads to the menu.
    winMsg->OnNext();
    OpenedWindow* calendar = c.Opened(DailyChallengeManager::CalendarWindowId);
    ASSERT_NE(calendar, nullptr);
    auto calendarMsg = Engine::MsgAs<Msg_Window_DailyChallenge>(calendar->lastMsg);
    ASSERT_TRUE(calendarMsg);
    ASSERT_TRUE(calendarMsg->OnNext);
    // The menu may open only after the calendar's own OnNext, so it is checked once before and
    // once after that call.
    EXPECT_FALSE(menuOpened);
    calendarMsg->OnNext();
    EXPECT_TRUE(menuOpened);
    DailyChallengeManager::SetLockedMenuOpener({});
}

TEST(DailyChallengeTest, AMonthChangeWhilePlayingKeepsTheOldMonthAsPreviousAndItsDayOnTheTable) {
    DailyClient c(2026, 12, 31);
    ASSERT_TRUE(c.StartUp());
    DailyChallengeManager& daily = c.Daily();
    // Kept to compare identity: the month object itself has to move from current to previous, so
    // that pointers to its days stay valid.
    DailyChallengeMonth* december = daily.currentMonth.get();
    // This day is solved but gets no deal number, so the save would not keep it. Finding it solved
    // after the change shows that the month was moved and not read back.
    december->GetLevel(30)->completed = true;
    daily.selectedMonth = december;
    daily.PlayLevel(december->GetLevel(31));
    daily.isTodayShow = true;
    int changes = 0;
    auto heard = daily.Changed.Connect([&] { ++changes; });

    c.NewDay(2027, 1, 1);
    EXPECT_EQ(daily.currentMonth->Key(), "2027-1");
    EXPECT_EQ(daily.previousMonth.get(), december);
    EXPECT_TRUE(december->GetLevel(30)->completed);
    EXPECT_EQ(daily.selectedMonth, daily.currentMonth.get());
    EXPECT_FALSE(daily.isTodayShow);
    // At least one signal is asked for, as the number sent during a day change is not part of the
    // rule.
    EXPECT_GE(changes, 1);
    ASSERT_TRUE(daily.isPlaying);
    EXPECT_EQ(daily.playingLevel, december->GetLevel(31));
    // Today is now 1 January, so the December day still on the table does not count for it.
    EXPECT_FALSE(daily.IsTodayCompleted());

    c.Game().OnGameWin();
    EXPECT_TRUE(december->GetLevel(31)->completed);
    // The day change had moved the view to January; the win turns it back to the month of the day
    // that was played.
    EXPECT_EQ(daily.selectedMonth, december);
    const JObjectPtr json = daily.ToJson();
    EXPECT_EQ(json->Keys().front(), "2027-1");
    EXPECT_EQ(json->OptObject("2026-12")->OptArray("31")->ToString(), "[true," +
                                                                          std::to_string(december->GetLevel(31)->dealIndex) +
                                                                          ",true]");
}

TEST(DailyChallengeTest, AMonthChangeDropsTheMonthTwoBackAndEveryPointerIntoIt) {
    DailyClient c(2026, 12, 31);
    ASSERT_TRUE(c.StartUp());
    DailyChallengeManager& daily = c.Daily();
    // December becomes the previous month after the change, which pushes November out. From then
    // on this raw pointer must not be used, so the test reads only the manager's own fields.
    DailyChallengeMonth* november = daily.previousMonth.get();
    daily.selectedMonth = november;
    daily.selectedLevel = november->GetLevel(2);
    daily.PlayLevel(november->GetLevel(2));
    ASSERT_TRUE(daily.isPlaying);

    c.NewDay(2027, 1, 1);
    EXPECT_EQ(daily.previousMonth->Key(), "2026-12");
    // The deal loses its day when the month goes, so the playing state has to end together with
    // the pointer.
    EXPECT_FALSE(daily.isPlaying);
    EXPECT_EQ(daily.playingLevel, nullptr);
    EXPECT_EQ(daily.selectedLevel, nullptr);
    EXPECT_EQ(daily.selectedMonth, daily.currentMonth.get());
    // The game on the table now ends as an ordinary one.
    auto& events = c.client().Event;
    int dailyWins = 0;
    auto sub = events->Subscribe(ClientEvent::DailyChallengeWin, [&](ClientEvent, const EventArgs&) { ++dailyWins; });
    // The win still happens in the game itself, but without a played day no daily win may be sent.
    c.Game().OnGameWin();
    EXPECT_EQ(dailyWins, 0);
}

TEST(DailyChallengeTest, TheDealFollowsTheDrawSettingAtTheTimeOfPlayAndKeepsItsNumber) {
    DailyClient c(2026, 12, 10);
    ASSERT_TRUE(c.StartUp());
    DailyChallengeLevel& day = *c.Daily().currentMonth->GetLevel(8);
    // The draw setting chooses between two sets of deals, and a day's number is looked up in
    // whichever set is active at that moment.
    c.Game().IsOneCardSet = true;
    const std::vector<std::string> drawOne = day.GetDeal();
    const int index = day.dealIndex;
    ASSERT_GE(index, 0);
    EXPECT_EQ(drawOne, c.Game().GetDeal(true, index).Deal);
    c.Game().IsOneCardSet = false;
    const std::vector<std::string> drawThree = day.GetDeal();
    // Changing the setting must not draw a new number: the same index now leads to a different
    // deal, as the comparisons below show.
    EXPECT_EQ(day.dealIndex, index);
    EXPECT_EQ(drawThree, c.Game().GetDeal(false, index).Deal);
    EXPECT_NE(drawOne, drawThree);
    // Playing uses the setting in force now, three cards, even though the number was first taken
    // under the one-card setting.
    c.Daily().PlayLevel(&day);
    EXPECT_EQ(c.Game().CurrentDeal(), drawThree[0]);
    EXPECT_FALSE(c.Game().CurrentOneCardSet);
}

TEST(DailyChallengeTest, TodayIsCompletedOnlyWhenTodaysDayIsSolvedAndADayChangeClearsTheCalendarMark) {
    DailyClient c(2026, 12, 10);
    ASSERT_TRUE(c.StartUp());
    DailyChallengeManager& daily = c.Daily();
    EXPECT_FALSE(daily.IsTodayCompleted());
    // Solving yesterday, the 9th, must not count for today, the 10th.
    daily.currentMonth->GetLevel(9)->completed = true;
    EXPECT_FALSE(daily.IsTodayCompleted());
    daily.currentMonth->GetLevel(10)->completed = true;
    EXPECT_TRUE(daily.IsTodayCompleted());
    daily.MarkTodayShown();
    EXPECT_TRUE(daily.isTodayShow);
    c.NewDay(2026, 12, 11);
    EXPECT_FALSE(daily.isTodayShow);
    // The flag on the 10th is still set, but today is now the 11th, which is unsolved.
    EXPECT_FALSE(daily.IsTodayCompleted());
    // The default is true, so a save without the entry fails instead of passing as cleared.
    EXPECT_FALSE(c.SavedModule("ModDailyChallenge")->OptBool("IsTodayShow", true));
}

TEST(DailyChallengeTest, ExitChallengeLeavesTheDayAndAFutureDayCannotBePlayed) {
    DailyClient c(2026, 12, 10);
    ASSERT_TRUE(c.StartUp());
    DailyChallengeManager& daily = c.Daily();
    // The 11th is tomorrow, so the call is ignored and no game starts; today's day is then
    // accepted.
    daily.PlayLevel(daily.currentMonth->GetLevel(11));
    EXPECT_FALSE(daily.isPlaying);
    daily.PlayLevel(daily.currentMonth->GetLevel(10));
    EXPECT_TRUE(daily.isPlaying);
    // Leaving clears the playing state and both level pointers, and the saved IsIng turns false
    // with them, so a restart would not resume the day.
    daily.ExitChallenge();
    EXPECT_FALSE(daily.isPlaying);
    EXPECT_EQ(daily.playingLevel, nullptr);
    EXPECT_EQ(daily.selectedLevel, nullptr);
    EXPECT_FALSE(daily.ToJson()->OptBool("IsIng", true));
}

}  // namespace
