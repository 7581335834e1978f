/*
 * Converts between Gregorian dates and lunisolar ones by way of a table of month lengths that is
 * built from ICU on first use. Each lookup finds a year's entry and then adds or subtracts month
 * lengths from its first day. The factories check and resolve their arguments and end in Make,
 * which derives the ordinary month number and the leap fields from the position in the year.
 * Arithmetic goes back through those factories, and the text forms pick characters from the name
 * tables. If the table cannot be built it stays empty, and conversions throw std::out_of_range.
 */
#include "foundation/util/ChineseDate.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/util/WallClock.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2100;

constexpr std::string_view kDateRangeText = "日期超出范围 1901-02-19(公历) -- 2101-01-28(公历)";
constexpr std::string_view kYearRangeText = "年份超出范围 1901 -- 2100";

struct LunarYear {
    sys_days start;
    // Counted from 1 like MonthIndex: a leap month that follows month 4 sits at position 5.
    int leapIndex = 0;  // position of the leap month, 0 when the year has none
    int monthCount = 0;
    // Indexed from 0, so the month at MonthIndex m is at m - 1. The thirteenth entry stays 0 in a
    // year of 12 months.
    std::array<int, 13> monthDays{};
    int dayCount = 0;
};

// ICU's Chinese calendar extended years count from 2637 BCE.
constexpr int kExtendedYearOffset = 2637;

// The calendar's months for the whole covered range, read once from ICU. Walking month by month
// costs two lookups a month and makes every later conversion a table look-up.
class LunarTable {
public:
    // The local static is built once, by the first caller, and is only read after that.
    static const LunarTable& Get() {
        static const LunarTable table;
        return table;
    }

    // The size test makes every year uncovered when the build failed, so Year is never asked to
    // index an empty vector.
    bool Covers(int year) const {
        return year >= kFirstYear && year <= kLastYear && static_cast<size_t>(year - kFirstYear) < years_.size();
    }
    const LunarYear& Year(int year) const { return years_[static_cast<size_t>(year - kFirstYear)]; }
    bool Empty() const { return years_.empty(); }
    // First and Last need a table that is not empty; callers check Empty before them.
    sys_days First() const { return years_.front().start; }
    sys_days Last() const { return years_.back().start + days(years_.back().dayCount - 1); }

private:
    struct Fields {
        int year;
        int month;
        bool leap;
        int day;
    };

    LunarTable() {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                      icu::Locale("zh@calendar=chinese"), status));
        if (U_FAILURE(status) || !calendar_) {
            Fail(status);
            return;
        }
        // The walk has to begin on the first day of a lunar year, because each step jumps by a
        // whole month. The check below confirms that ICU agrees on this day.
        sys_days start = sys_days(std::chrono::year{1901} / 2 / 19);
        Fields first = Read(start, status);
        if (U_FAILURE(status) || first.year != kFirstYear || first.month != 0 || first.day != 1) {
            Fail(status);
            return;
        }
        bool consistent = true;
        while (consistent) {
            Fields at = Read(start, status);
            if (U_FAILURE(status) || at.year > kLastYear) break;
            // Lunar months have 29 or 30 days. If the day 29 days after the first is again a day
            // 1, this month had 29.
            int length = Read(start + days(29), status).day == 1 ? 29 : 30;
            if (at.day != 1) consistent = false;
            // A year number other than that of the last entry opens a new entry. It must be the
            // next year in sequence, since Year finds entries by their offset from kFirstYear.
            if (years_.empty() || at.year != kFirstYear + static_cast<int>(years_.size()) - 1) {
                if (at.year != kFirstYear + static_cast<int>(years_.size())) consistent = false;
                years_.push_back(LunarYear{start});
            }
            LunarYear& y = years_.back();
            if (y.monthCount >= 13) consistent = false;
            if (!consistent) break;
            y.monthDays[static_cast<size_t>(y.monthCount)] = length;
            ++y.monthCount;
            // Read after the increment, so the position counts from 1 and 0 can go on meaning no
            // leap month.
            if (at.leap) y.leapIndex = y.monthCount;
            y.dayCount += length;
            start += days(length);
        }
        // A partial table is thrown away whole, so later code sees either all the years or none.
        if (!consistent || U_FAILURE(status) || years_.size() != kLastYear - kFirstYear + 1) {
            years_.clear();
            Fail(status);
        }
        // ICU is needed only for the build; conversions read years_ alone.
        calendar_.reset();
    }

    Fields Read(sys_days day, UErrorCode& status) {
        // Midnight UTC of the day in milliseconds, the unit ICU takes. The calendar was created in
        // GMT, so its day boundaries match those of sys_days.
        double millis = static_cast<double>(day.time_since_epoch().count()) * 86400000.0;
        calendar_->setTime(millis, status);
        Fields f{};
        f.year = calendar_->get(UCAL_EXTENDED_YEAR, status) - kExtendedYearOffset;
        f.month = calendar_->get(UCAL_MONTH, status);
        f.leap = calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0;
        f.day = calendar_->get(UCAL_DATE, status);
        return f;
    }

    static void Fail(UErrorCode status) {
        Engine::Log::Error(std::string("[ChineseDate] The lunisolar calendar is unavailable: ") + u_errorName(status));
    }

    std::unique_ptr<icu::Calendar> calendar_;
    std::vector<LunarYear> years_;
};

[[noreturn]] void Throw(std::string_view text) { throw std::out_of_range(std::string(text)); }

const LunarYear& YearOrThrow(int year) {
    const LunarTable& table = LunarTable::Get();
    // Also the path taken when the table is empty, so an unavailable calendar shows up here as a
    // year out of range.
    if (!table.Covers(year)) Throw(kYearRangeText);
    return table.Year(year);
}

std::string MonthRangeText(int year, std::string_view from, int to) {
    return std::to_string(year) + "年，月份允许范围为 " + std::string(from) + " -- " + std::to_string(to);
}

// Resolves a day given from the start (1..D) or from the end (-1..-D).
int ResolveDay(int day, int dayCount) {
    if (day == 0 || day > dayCount) Throw("日期允许范围为 1 -- " + std::to_string(dayCount));
    if (day < -dayCount) Throw("日期允许范围为 -1 -- " + std::to_string(-dayCount));
    // With 30 days, -1 gives 30 and -30 gives 1.
    return day > 0 ? day : dayCount + day + 1;
}

ChineseDate Make(int year, int monthIndex, int day) {
    const LunarYear& y = YearOrThrow(year);
    ChineseDate d;
    d.Year = year;
    d.MonthIndex = monthIndex;
    d.Day = day;
    d.IsLeapMonth = y.leapIndex > 0 && monthIndex == y.leapIndex;
    // From the leap month on, positions run one ahead of month numbers. With leapIndex 5, position
    // 4 is month 4, position 5 is leap month 4 and position 6 is month 5.
    d.Month = y.leapIndex > 0 && monthIndex >= y.leapIndex ? monthIndex - 1 : monthIndex;
    d.LeapMonthOfYear = y.leapIndex > 0 ? y.leapIndex - 1 : 0;
    return d;
}

// The inverse of the numbering in Make for ordinary months: with leapIndex 5, month 4 stays at
// position 4 and month 5 moves to 6. It never yields the leap position.
int OrdinaryIndex(const LunarYear& y, int month) {
    return y.leapIndex > 0 && month >= y.leapIndex ? month + 1 : month;
}

// The n-th character of a text of CJK characters (UTF-8).
std::string CharAt(std::string_view text, size_t n) {
    size_t pos = 0;
    for (size_t i = 0; pos < text.size(); ++i) {
        size_t length = 1;
        auto lead = static_cast<unsigned char>(text[pos]);
        // The lead byte of a UTF-8 sequence tells its length, so pos moves by whole characters
        // while i counts them.
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        if (i == n) return std::string(text.substr(pos, length));
        pos += length;
    }
    throw std::out_of_range("[ChineseDate] no character " + std::to_string(n) + " in its name table");
}

size_t Cyclic(int year, int cycle) {
    // Year 4 starts both cycles. 2024 gives 0 for a cycle of 10 and 4 for a cycle of 12, which
    // pick 甲 and 辰. The second modulo keeps the result from going negative for years before 4.
    return static_cast<size_t>(((year - 4) % cycle + cycle) % cycle);
}

}  // namespace

ChineseDate ChineseDate::From(std::chrono::year_month_day date) {
    const LunarTable& table = LunarTable::Get();
    try {
        if (!date.ok()) throw std::out_of_range("not a valid Gregorian date");
        // Must come before First and Last, which read the ends of the vector.
        if (table.Empty()) throw std::out_of_range("the lunisolar calendar is unavailable");
        sys_days day(date);
        if (day < table.First() || day > table.Last()) {
            throw std::out_of_range("the date lies outside the lunisolar calendar's range");
        }
    } catch (const std::out_of_range&) {
        // The caller sees the range text, with the specific reason kept as the nested exception.
        std::throw_with_nested(std::out_of_range(std::string(kDateRangeText)));
    }
    sys_days day(date);
    // Dividing by 366 gives a first guess close to the right year; the two loops then move it
    // until the day lies within that lunar year.
    int year = kFirstYear + static_cast<int>((day - table.First()).count() / 366);
    while (year < kLastYear && table.Year(year + 1).start <= day) ++year;
    while (table.Year(year).start > day) --year;
    const LunarYear& y = table.Year(year);
    int offset = static_cast<int>((day - y.start).count());
    int index = 0;
    // Takes off whole months until the rest fits in one. An offset of 35 with a first month of 30
    // days leaves 5 at index 1, which is month 2, day 6. The range check above ensures that the
    // loop ends inside the year.
    while (offset >= y.monthDays[static_cast<size_t>(index)]) {
        offset -= y.monthDays[static_cast<size_t>(index)];
        ++index;
    }
    return Make(year, index + 1, offset + 1);
}

ChineseDate ChineseDate::FromIndex(int year, int month, int day) {
    const LunarYear& y = YearOrThrow(year);
    int count = y.monthCount;
    if (month == 0 || month > count) Throw(MonthRangeText(year, "1", count));
    if (month < -count) Throw(MonthRangeText(year, "-1", -count));
    // Negative positions count from the year's end, leap month included: in a year of 13 months,
    // -1 is position 13.
    int index = month > 0 ? month : count + month + 1;
    int resolved = ResolveDay(day, y.monthDays[static_cast<size_t>(index - 1)]);
    return Make(year, index, resolved);
}

ChineseDate ChineseDate::From(int year, int month, int day) {
    const LunarYear& y = YearOrThrow(year);
    if (month == 0 || month > 12) Throw(MonthRangeText(year, "1", 12));
    if (month < -12) Throw(MonthRangeText(year, "-1", -12));
    // Here negative months count back over the twelve ordinary numbers, so -1 is month 12 whether
    // or not the year has a leap month.
    int number = month > 0 ? month : 13 + month;
    int index = OrdinaryIndex(y, number);
    int resolved = ResolveDay(day, y.monthDays[static_cast<size_t>(index - 1)]);
    return Make(year, index, resolved);
}

ChineseDate ChineseDate::Today() {
    auto today = std::chrono::floor<days>(WallClock::LocalNow());
    return From(std::chrono::year_month_day(today));
}

ChineseDate ChineseDate::MinValue() { return FromIndex(kFirstYear, 1, 1); }

ChineseDate ChineseDate::MaxValue() { return FromIndex(kLastYear, -1, -1); }

std::chrono::year_month_day ChineseDate::ToDate() const {
    const LunarYear& y = YearOrThrow(Year);
    // The fields are public and may have been set by hand, so they are checked before they index
    // the table.
    if (MonthIndex < 1 || MonthIndex > y.monthCount) Throw(MonthRangeText(Year, "1", y.monthCount));
    int monthDays = y.monthDays[static_cast<size_t>(MonthIndex - 1)];
    if (Day < 1 || Day > monthDays) Throw("日期允许范围为 1 -- " + std::to_string(monthDays));
    // Day 1 of the year is the start itself, hence the minus one.
    return std::chrono::year_month_day(y.start + days(DayOfYear() - 1));
}

std::chrono::weekday ChineseDate::DayOfWeek() const { return std::chrono::weekday(sys_days(ToDate())); }

int ChineseDate::DayOfYear() const {
    const LunarYear& y = YearOrThrow(Year);
    int total = Day;
    for (int i = 0; i < MonthIndex - 1 && i < y.monthCount; ++i) total += y.monthDays[static_cast<size_t>(i)];
    return total;
}

int ChineseDate::DayInMonth() const {
    const LunarYear& y = YearOrThrow(Year);
    if (MonthIndex < 1 || MonthIndex > y.monthCount) Throw(MonthRangeText(Year, "1", y.monthCount));
    return y.monthDays[static_cast<size_t>(MonthIndex - 1)];
}

int ChineseDate::DayInYear() const { return YearOrThrow(Year).dayCount; }

int ChineseDate::MonthsInYear() const { return YearOrThrow(Year).monthCount; }

bool ChineseDate::Equals(const ChineseDate& other) const {
    // The other fields follow from Year and MonthIndex, so these three identify the day.
    // GetHashCode must use the same three to agree with this.
    return Year == other.Year && MonthIndex == other.MonthIndex && Day == other.Day;
}

size_t ChineseDate::GetHashCode() const {
    size_t h = std::hash<int>()(Year);
    h = h * 31 + std::hash<int>()(MonthIndex);
    return h * 31 + std::hash<int>()(Day);
}

ChineseDate ChineseDate::AddYears(int years) const {
    // Returned as is, so a leap month survives; any other step lands on the ordinary month of that
    // number.
    if (years == 0) return *this;
    long long target = static_cast<long long>(Year) + years;
    if (target < kFirstYear || target > kLastYear) Throw(kYearRangeText);
    int year = static_cast<int>(target);
    const LunarYear& y = YearOrThrow(year);
    int index = OrdinaryIndex(y, Month);
    // Day 30 becomes 29 when the target month is short.
    int day = std::min(Day, y.monthDays[static_cast<size_t>(index - 1)]);
    return FromIndex(year, index, day);
}

ChineseDate ChineseDate::AddMonths(int months) const {
    if (months == 0) return *this;
    int year = Year;
    // Steps are counted in positions, so a leap month counts as a month of its own. From position
    // 12 of a 13-month year, 3 months on is 15, which becomes position 2 of the next year. The
    // wider type keeps large steps from overflowing.
    long long index = static_cast<long long>(MonthIndex) + months;
    while (index > YearOrThrow(year).monthCount) {
        index -= YearOrThrow(year).monthCount;
        if (year == kLastYear) Throw(kYearRangeText);
        ++year;
    }
    while (index < 1) {
        if (year == kFirstYear) Throw(kYearRangeText);
        --year;
        index += YearOrThrow(year).monthCount;
    }
    const LunarYear& y = YearOrThrow(year);
    int day = std::min(Day, y.monthDays[static_cast<size_t>(index - 1)]);
    return FromIndex(year, static_cast<int>(index), day);
}

ChineseDate ChineseDate::AddDays(int days) const {
    if (days == 0) return *this;
    // The parameter hides the days type of the using declaration, so the type is written out in
    // full.
    return From(std::chrono::year_month_day(sys_days(ToDate()) + std::chrono::days(days)));
}

std::string ChineseDate::CelestialStem() const { return CharAt(CELESTIAL_STEMS, Cyclic(Year, 10)); }

std::string ChineseDate::TerrestrialBranch() const { return CharAt(TERRESTRIAL_BRANCHS, Cyclic(Year, 12)); }

std::string ChineseDate::ChineseEra() const { return CelestialStem() + TerrestrialBranch(); }

std::string ChineseDate::AnimalSign() const { return CharAt(ANIMAL_SIGNS, Cyclic(Year, 12)); }

std::string ChineseDate::MonthString() const {
    std::string name = CharAt(MONTHSTRING, static_cast<size_t>(Month - 1));
    return IsLeapMonth ? "闰" + name : name;
}

std::string ChineseDate::DayString() const {
    // Each day name is two characters long: day 21 starts at character 40 and reads 廿一.
    size_t first = static_cast<size_t>(Day - 1) * 2;
    return CharAt(DAYSTRING, first) + CharAt(DAYSTRING, first + 1);
}

std::string ChineseDate::YearString() const {
    std::string out;
    for (char c : std::to_string(Year)) {
        out += c >= '0' && c <= '9' ? CharAt(DIGITALS, static_cast<size_t>(c - '0')) : std::string(1, c);
    }
    return out;
}

std::string ChineseDate::CalendarName() { return "农历"; }

std::string ChineseDate::ToString() const {
    return ChineseEra() + "[" + AnimalSign() + "]年" + MonthString() + "月" + DayString();
}
