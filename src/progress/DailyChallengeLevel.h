#pragma once

#include <chrono>
#include <string>
#include <vector>

// One day of the daily challenge: its deal number, whether it was solved, and whether the
// calendar has it selected.
class DailyChallengeLevel {
public:
    DailyChallengeLevel(int year, int month, int day);

    int year = 0;
    int month = 0;
    int day = 0;
    bool drawOne = true;
    // -1 until the day is first played.
    int dealIndex = -1;
    bool completed = false;
    bool selected = false;

    // The device's local date, through the game's clock.
    static std::chrono::year_month_day Today();

    bool IsToday() const;
    bool IsFuture() const;
    // The day's deal for the draw setting in force now: the deal number is drawn once and
    // kept, and a change of the setting takes the other table's deal of that number.
    const std::vector<std::string>& GetDeal();
    // Its cell in a six-week calendar that begins on Sunday.
    int CalendarCellIndex() const;
    // "2026-12-5".
    std::string Key() const;

private:
    std::chrono::year_month_day Date() const;

    std::vector<std::string> deal_;
    bool dealDrawOne_ = true;
};
