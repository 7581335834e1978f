/*
 * Tests conversion between Gregorian and Chinese calendar dates, together with text, arithmetic,
 * errors and today's date. Two ways to name a month run through the tests: Month is the
 * traditional number, which a leap month repeats, while MonthIndex is the position in the year and
 * counts to 13 when there is a leap month. From with three numbers takes the first, FromIndex the
 * second. Expected values are fixed dates and the results of ICU's own Chinese calendar.
 */
#include "foundation/util/ChineseDate.h"

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/util/WallClock.h"

namespace {

using namespace std::chrono;

// Gives zero-padded text such as 1901-02-19 for comparisons and failure messages.
std::string Text(year_month_day d) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buffer;
}

// Returns the message of an out_of_range error, or a marker text when the call succeeds, so a
// missing error shows up as a mismatch. Other exception types pass through and fail the test.
std::string ErrorText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ChineseDate, SpringFestival2024ReadsAsTheFirstDayOfTheDragonYear) {
    ChineseDate d = ChineseDate::From(2024y / 2 / 10);
    EXPECT_EQ(d.Year, 2024);
    EXPECT_EQ(d.Month, 1);
    EXPECT_EQ(d.MonthIndex, 1);
    EXPECT_EQ(d.Day, 1);
    EXPECT_FALSE(d.IsLeapMonth);
    EXPECT_EQ(d.ToString(), "甲辰[龙]年正月初一");
    EXPECT_EQ(d.ChineseEra(), "甲辰");
    EXPECT_EQ(d.CelestialStem(), "甲");
    EXPECT_EQ(d.TerrestrialBranch(), "辰");
    EXPECT_EQ(d.AnimalSign(), "龙");
    EXPECT_EQ(d.YearString(), "二〇二四");
    EXPECT_EQ(d.DayOfWeek(), Saturday);
    EXPECT_EQ(d.DayOfYear(), 1);
    EXPECT_EQ(d.DayInYear(), 354);
    EXPECT_EQ(ChineseDate::CalendarName(), "农历");
    EXPECT_EQ(ChineseDate::From(2024y / 2 / 9).ToString(), "癸卯[兔]年腊月三十");
}

TEST(ChineseDate, NewYearsDaysMatchThePublishedCalendar) {
    const std::pair<int, year_month_day> cases[] = {
        {1901, 1901y / 2 / 19}, {1912, 1912y / 2 / 18}, {1949, 1949y / 1 / 29}, {1970, 1970y / 2 / 6},
        {2000, 2000y / 2 / 5},  {2008, 2008y / 2 / 7},  {2020, 2020y / 1 / 25}, {2023, 2023y / 1 / 22},
        {2025, 2025y / 1 / 29}, {2033, 2033y / 1 / 31}, {2100, 2100y / 2 / 9},
    };
    for (const auto& [year, day] : cases) {
        EXPECT_EQ(Text(ChineseDate::FromIndex(year, 1, 1).ToDate()), Text(day)) << year;
    }
}

TEST(ChineseDate, LeapMonthsSitWhereThePublishedCalendarPutsThem) {
    struct Case {
        int year;
        int leapOf;
        const char* name;
    };
    const Case cases[] = {{2020, 4, "闰四"}, {2023, 2, "闰二"}, {2025, 6, "闰六"}, {2033, 11, "闰冬"}};
    for (const auto& c : cases) {
        // The leap month sits right after the month it repeats: in 2020 month 4 has index 4 and
        // its leap month index 5.
        ChineseDate leap = ChineseDate::FromIndex(c.year, c.leapOf + 1, 1);
        EXPECT_TRUE(leap.IsLeapMonth) << c.year;
        EXPECT_EQ(leap.Month, c.leapOf) << c.year;
        EXPECT_EQ(leap.LeapMonthOfYear, c.leapOf) << c.year;
        EXPECT_EQ(leap.MonthsInYear(), 13) << c.year;
        EXPECT_EQ(leap.MonthString(), c.name) << c.year;
        for (int index = 1; index <= 13; ++index) {
            ChineseDate d = ChineseDate::FromIndex(c.year, index, 1);
            EXPECT_EQ(d.IsLeapMonth, index == c.leapOf + 1) << c.year << " " << index;
            // Past the leap month the index runs one ahead, so in 2020 index 6 is month 5 and
            // index 13 is month 12.
            EXPECT_EQ(d.Month, index <= c.leapOf ? index : index - 1) << c.year << " " << index;
        }
    }
    ChineseDate plain = ChineseDate::From(2024y / 6 / 1);
    EXPECT_EQ(plain.LeapMonthOfYear, 0);
    EXPECT_EQ(plain.MonthsInYear(), 12);
}

TEST(ChineseDate, OrdinaryMonthNumbersSkipTheLeapMonth) {
    ChineseDate leap = ChineseDate::FromIndex(2020, 5, 1);
    EXPECT_EQ(leap.MonthString() + "月" + leap.DayString(), "闰四月初一");
    EXPECT_EQ(leap.ToString(), "庚子[鼠]年闰四月初一");
    // The three-number From gives the ordinary month: 5 is month 5 at index 6, not the leap fourth
    // month at index 5.
    ChineseDate fifth = ChineseDate::From(2020, 5, 1);
    EXPECT_EQ(fifth.MonthIndex, 6);
    EXPECT_FALSE(fifth.IsLeapMonth);
    ChineseDate fourth = ChineseDate::From(2020, 4, 1);
    EXPECT_EQ(fourth.MonthIndex, 4);
    EXPECT_FALSE(fourth.IsLeapMonth);
    // Negative month numbers count back over the twelve ordinary months, so -1 is month 12 at
    // index 13 and -12 is month 1.
    EXPECT_EQ(ChineseDate::From(2020, -1, 1).MonthIndex, 13);
    EXPECT_EQ(ChineseDate::From(2020, -12, 1).MonthIndex, 1);
    EXPECT_EQ(ChineseDate::From(2020, 4, 1).MonthIndex, 4);
}

TEST(ChineseDate, NegativeIndexesCountFromTheEnd) {
    // Here -1 is the thirteenth position, since 2023 has a leap month, and a day of -1 is the last
    // day of that month.
    ChineseDate last = ChineseDate::FromIndex(2023, -1, -1);
    EXPECT_EQ(last.MonthIndex, 13);
    EXPECT_EQ(last.Day, last.DayInMonth());
    EXPECT_EQ(last.AddDays(1), ChineseDate::FromIndex(2024, 1, 1));
    EXPECT_EQ(last.DayOfYear(), last.DayInYear());
    EXPECT_EQ(ChineseDate::FromIndex(2024, 1, -29).Day, 1);
    EXPECT_EQ(ChineseDate::MaxValue(), ChineseDate::FromIndex(2100, -1, -1));
    // The last Chinese year covered is 2100, and it ends in January of Gregorian 2101.
    EXPECT_EQ(Text(ChineseDate::MaxValue().ToDate()), "2101-01-28");
    EXPECT_EQ(Text(ChineseDate::MinValue().ToDate()), "1901-02-19");
}

// Every covered day, read by ICU's calendar directly and through our month table, and back.
TEST(ChineseDate, EveryDayOfTheRangeConvertsThereAndBack) {
    UErrorCode status = U_ZERO_ERROR;
    // createInstance takes ownership of the zone, hence the clone of ICU's shared GMT object. With
    // GMT, a whole number of days since the epoch is midnight of the same date that d is made
    // from.
    std::unique_ptr<icu::Calendar> icu(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("zh@calendar=chinese"), status));
    ASSERT_TRUE(U_SUCCESS(status));
    sys_days first = sys_days(1901y / 2 / 19);
    sys_days last = sys_days(2101y / 1 / 28);
    ChineseDate previous = ChineseDate::MinValue();
    int count = 0;
    for (sys_days day = first; day <= last; day += days(1), ++count) {
        ChineseDate d = ChineseDate::From(year_month_day(day));
        ASSERT_EQ(sys_days(d.ToDate()), day) << Text(day);
        // ICU is asked on every seventh day; the round trip and the step check below cover the
        // days between.
        if (count % 7 == 0) {
            icu->setTime(static_cast<double>(day.time_since_epoch().count()) * 86400000.0, status);
            // ICU counts its extended year 2637 ahead, so 2024 is 4661 there, and its months start
            // at 0.
            ASSERT_EQ(d.Year, icu->get(UCAL_EXTENDED_YEAR, status) - 2637) << Text(day);
            ASSERT_EQ(d.Month, icu->get(UCAL_MONTH, status) + 1) << Text(day);
            ASSERT_EQ(d.IsLeapMonth, icu->get(UCAL_IS_LEAP_MONTH, status) != 0) << Text(day);
            ASSERT_EQ(d.Day, icu->get(UCAL_DATE, status)) << Text(day);
        }
        if (day != first) {
            // From one day to the next, one of three things must happen: the day rises by one, a
            // new month starts at day 1, or a new year starts at index 1. This catches gaps and
            // repeats that a round trip alone could miss.
            bool nextDay = d.Year == previous.Year && d.MonthIndex == previous.MonthIndex && d.Day == previous.Day + 1;
            bool nextMonth = d.Year == previous.Year && d.MonthIndex == previous.MonthIndex + 1 && d.Day == 1;
            bool nextYear = d.Year == previous.Year + 1 && d.MonthIndex == 1 && d.Day == 1;
            ASSERT_TRUE(nextDay || nextMonth || nextYear) << Text(day);
            ASSERT_EQ(ChineseDate::FromIndex(d.Year, d.MonthIndex, d.Day), d) << Text(day);
        }
        previous = d;
    }
    EXPECT_EQ(count, 73028);
}

TEST(ChineseDate, ArithmeticKeepsMonthNumbersAndClampsDays) {
    ChineseDate thirtieth = ChineseDate::From(2020, 4, 30);
    ChineseDate nextYear = thirtieth.AddYears(1);
    EXPECT_EQ(nextYear.Year, 2021);
    EXPECT_EQ(nextYear.Month, 4);
    // Month 4 of 2021 has 29 days, so the 30th is cut back instead of spilling into month 5.
    EXPECT_EQ(nextYear.Day, 29);
    EXPECT_EQ(nextYear.ToString(), "辛丑[牛]年四月廿九");

    // 2021 has no leap fourth month, so the date falls back to the ordinary month 4.
    ChineseDate fromLeap = ChineseDate::FromIndex(2020, 5, 10).AddYears(1);
    EXPECT_EQ(fromLeap.Month, 4);
    EXPECT_FALSE(fromLeap.IsLeapMonth);
    EXPECT_EQ(ChineseDate::FromIndex(2021, 4, 10).AddYears(-1).MonthIndex, 4);

    // AddMonths moves by position, so one step from month 4 of 2020 is its leap month, not month
    // 5.
    EXPECT_TRUE(ChineseDate::From(2020, 4, 1).AddMonths(1).IsLeapMonth);
    EXPECT_EQ(ChineseDate::FromIndex(2021, 1, 1).AddMonths(-1), ChineseDate::FromIndex(2020, 13, 1));
    EXPECT_EQ(ChineseDate::FromIndex(2020, 13, 1).AddMonths(1), ChineseDate::FromIndex(2021, 1, 1));
    // 2024 has 12 months and 2025 has 13, so 25 steps land on the first month of 2026.
    EXPECT_EQ(ChineseDate::FromIndex(2024, 1, 1).AddMonths(12 + 13), ChineseDate::FromIndex(2026, 1, 1));
    EXPECT_EQ(ChineseDate::FromIndex(2026, 1, 1).AddMonths(-25), ChineseDate::FromIndex(2024, 1, 1));
    ChineseDate clamped = ChineseDate::From(2020, 4, 30).AddMonths(1);
    EXPECT_EQ(clamped.Day, clamped.DayInMonth());

    ChineseDate d = ChineseDate::From(2024y / 2 / 10);
    EXPECT_EQ(d.AddDays(354), ChineseDate::From(2025y / 1 / 29));
    EXPECT_EQ(d.AddDays(-1).ToString(), "癸卯[兔]年腊月三十");
    EXPECT_EQ(d.AddDays(0), d);
    EXPECT_EQ(d.AddYears(0), d);
    EXPECT_EQ(d.AddMonths(0), d);
}

TEST(ChineseDate, OutOfRangeCallsGiveTheCalendarsTexts) {
    const std::string dateRange = "日期超出范围 1901-02-19(公历) -- 2101-01-28(公历)";
    const std::string yearRange = "年份超出范围 1901 -- 2100";
    struct Case {
        std::function<void()> call;
        std::string text;
    };
    // The range in the text follows the call: FromIndex allows 13 months only in a year with a
    // leap month, From allows 12, and negative input reports a negative range. Impossible dates
    // such as 30 February share the date range text, and the largest int as a month count must end
    // in the year error rather than wrap.
    const Case cases[] = {
        {[] { ChineseDate::From(1901y / 2 / 18); }, dateRange},
        {[] { ChineseDate::From(2101y / 1 / 29); }, dateRange},
        {[] { ChineseDate::From(2024y / 2 / 30); }, dateRange},
        {[] { ChineseDate::FromIndex(1900, 1, 1); }, yearRange},
        {[] { ChineseDate::FromIndex(2101, 1, 1); }, yearRange},
        {[] { ChineseDate::From(2101, 1, 1); }, yearRange},
        {[] { ChineseDate::FromIndex(2024, 13, 1); }, "2024年，月份允许范围为 1 -- 12"},
        {[] { ChineseDate::FromIndex(2024, 0, 1); }, "2024年，月份允许范围为 1 -- 12"},
        {[] { ChineseDate::FromIndex(2020, 14, 1); }, "2020年，月份允许范围为 1 -- 13"},
        {[] { ChineseDate::FromIndex(2024, -13, 1); }, "2024年，月份允许范围为 -1 -- -12"},
        {[] { ChineseDate::FromIndex(2020, -14, 1); }, "2020年，月份允许范围为 -1 -- -13"},
        {[] { ChineseDate::From(2020, 13, 1); }, "2020年，月份允许范围为 1 -- 12"},
        {[] { ChineseDate::From(2020, 0, 1); }, "2020年，月份允许范围为 1 -- 12"},
        {[] { ChineseDate::From(2020, -13, 1); }, "2020年，月份允许范围为 -1 -- -12"},
        {[] { ChineseDate::FromIndex(2024, 1, 0); }, "日期允许范围为 1 -- 29"},
        {[] { ChineseDate::FromIndex(2024, 1, 30); }, "日期允许范围为 1 -- 29"},
        {[] { ChineseDate::FromIndex(2024, 1, -30); }, "日期允许范围为 -1 -- -29"},
        {[] { ChineseDate::From(2020, 4, -31); }, "日期允许范围为 -1 -- -30"},
        {[] { ChineseDate::MaxValue().AddMonths(1); }, yearRange},
        {[] { ChineseDate::MinValue().AddMonths(-1); }, yearRange},
        {[] { ChineseDate::From(2024y / 2 / 10).AddYears(77); }, yearRange},
        {[] { ChineseDate::From(2024y / 2 / 10).AddMonths(2147483647); }, yearRange},
        {[] { ChineseDate::MaxValue().AddDays(1); }, dateRange},
        {[] { ChineseDate::MinValue().AddDays(-1); }, dateRange},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ErrorText(cases[i].call), cases[i].text) << i;
}

TEST(ChineseDate, TheDateRangeErrorCarriesTheCalendarsOwnErrorInside) {
    try {
        ChineseDate::From(1900y / 6 / 1);
        FAIL() << "no error";
    } catch (const std::out_of_range& outer) {
        bool inner = false;
        try {
            // Does nothing when no inner error is attached, so the flag stays false and the test
            // fails.
            std::rethrow_if_nested(outer);
        } catch (const std::out_of_range&) {
            inner = true;
        }
        EXPECT_TRUE(inner);
    }
}

TEST(ChineseDate, TextFormsAndEquality) {
    EXPECT_EQ(ChineseDate::FromIndex(1901, 1, 1).YearString(), "一九〇一");
    EXPECT_EQ(ChineseDate::FromIndex(1901, 1, 1).ToString(), "辛丑[牛]年正月初一");
    // Months 11 and 12 go by the names 冬 and 腊 instead of numbers. Day 20 is written 二十, while 21
    // switches to the short form 廿一.
    EXPECT_EQ(ChineseDate::From(2024, 11, 20).MonthString() + ChineseDate::From(2024, 11, 20).DayString(), "冬二十");
    EXPECT_EQ(ChineseDate::From(2024, 12, 21).DayString(), "廿一");
    EXPECT_EQ(ChineseDate::From(2024, 10, 10).DayString(), "初十");
    EXPECT_EQ(ChineseDate::From(2024, 12, 1).MonthString(), "腊");
    EXPECT_EQ(ChineseDate::From(2020, 4, 30).DayString(), "三十");

    ChineseDate a = ChineseDate::From(2024y / 5 / 1);
    ChineseDate b = ChineseDate::FromIndex(a.Year, a.MonthIndex, a.Day);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(a.AddDays(1)));
    // Equal dates must hash alike; a differing hash is checked for this pair of days only.
    EXPECT_NE(a.GetHashCode(), a.AddDays(1).GetHashCode());
}

TEST(ChineseDate, TodayFollowsTheLocalDate) {
    WallClock::Set(sys_seconds(sys_days(2024y / 2 / 10) + hours(12)).time_since_epoch().count());
    ChineseDate today = ChineseDate::Today();
    WallClock::UseSystemClock();
    // Noon UTC is 2024-02-10 in every zone from UTC-11 to UTC+11.
    EXPECT_EQ(today, ChineseDate::From(2024y / 2 / 10));
}

}  // namespace
