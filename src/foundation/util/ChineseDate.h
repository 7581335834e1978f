#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// A day of the Chinese lunisolar calendar (lunar years 1901 to 2100, Gregorian 1901-02-19 to
// 2101-01-28) with its traditional text forms. Months are counted two ways: MonthIndex is the
// position in the year (1 to 13 in a leap year), Month the number people call it by (a leap
// month repeats the number of the month before it). Out-of-range arguments throw
// std::out_of_range with the calendar's own Chinese texts.
class ChineseDate {
public:
    static constexpr std::string_view MONTHSTRING = "正二三四五六七八九十冬腊";
    static constexpr std::string_view DAYSTRING =
        "初一初二初三初四初五初六初七初八初九初十十一十二十三十四十五十六十七十八十九二十"
        "廿一廿二廿三廿四廿五廿六廿七廿八廿九三十";
    static constexpr std::string_view CELESTIAL_STEMS = "甲乙丙丁戊己庚辛壬癸";
    static constexpr std::string_view TERRESTRIAL_BRANCHS = "子丑寅卯辰巳午未申酉戌亥";
    static constexpr std::string_view ANIMAL_SIGNS = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
    static constexpr std::string_view DIGITALS = "〇一二三四五六七八九";

    int Year = 1901;
    int Month = 1;
    int MonthIndex = 1;
    int Day = 1;
    bool IsLeapMonth = false;
    int LeapMonthOfYear = 0;

    static ChineseDate From(std::chrono::year_month_day date);
    static ChineseDate FromIndex(int year, int month, int day);
    // month is the ordinary month of that number, never the leap month.
    static ChineseDate From(int year, int month, int day);
    static ChineseDate Today();
    static ChineseDate MinValue();
    static ChineseDate MaxValue();

    std::chrono::year_month_day ToDate() const;
    std::chrono::weekday DayOfWeek() const;
    int DayOfYear() const;
    int DayInMonth() const;
    int DayInYear() const;
    int MonthsInYear() const;

    bool Equals(const ChineseDate& other) const;
    bool operator==(const ChineseDate& other) const { return Equals(other); }
    size_t GetHashCode() const;

    ChineseDate AddYears(int years) const;
    ChineseDate AddMonths(int months) const;
    ChineseDate AddDays(int days) const;

    std::string CelestialStem() const;
    std::string TerrestrialBranch() const;
    std::string ChineseEra() const;
    std::string AnimalSign() const;
    std::string MonthString() const;
    std::string DayString() const;
    std::string YearString() const;
    static std::string CalendarName();
    std::string ToString() const;
};
