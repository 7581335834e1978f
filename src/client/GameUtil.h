#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Small shared functions: the game's time base, duration, month and price texts, and the
// translation entry point.
//
// Every stored time of the game is in local-epoch seconds: whole seconds from the local
// date-time of the Unix epoch to a local date-time (the same stamps as DateTimeExt).
class GameUtil {
public:
    using DateTime = std::chrono::local_seconds;

    static int64_t ToUnixSeconds(DateTime dateTime);
    static DateTime FromUnixSeconds(int64_t seconds);
    static int64_t NowSeconds();
    // 00:00:00 and 23:59:59 of today.
    static int64_t TodayStartSeconds();
    static int64_t TodayEndSeconds();
    // 23:59:59 of the day of dateTime.
    static int64_t DayEndSeconds(DateTime dateTime);
    // Whole days from 1970-01-01 00:00:00 to dateTime, both taken without a time zone.
    static int32_t DayNumber(DateTime dateTime);

    // "mm:ss" below an hour, else "hh:mm:ss"; "00:00" for 0.
    static std::string FormatDuration(double seconds);
    static std::string FormatDuration(int64_t seconds);
    static std::string FormatDuration(int32_t seconds) { return FormatDuration(static_cast<int64_t>(seconds)); }
    // "January" to "December" for 1 to 12; empty otherwise.
    static std::string MonthName(int month);
    // The store's price text with its number multiplied by factor, written with two decimals
    // and the text's own separators; symbol and suffix are kept. A text without a price number
    // comes back unchanged.
    static std::string ScalePriceText(std::string_view priceText, double factor);

    // The player's text for an English key; the key itself until localization can answer.
    static std::string Localize(std::string_view key);
};
