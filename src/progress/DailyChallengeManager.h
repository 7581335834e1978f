#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ClientModule.h"
#include "client/EventManager.h"
#include "engine/core/Signal.h"
#include "progress/DailyChallengeLevel.h"
#include "progress/DailyChallengeMonth.h"

// The daily challenge: one deal per day of the current and the previous month, a medal for each
// solved day and three rewards a month. Saved as "ModDailyChallenge".
//
// The calendar's selection and the day being played are kept apart: browsing the calendar
// while a challenge is on the table must not move the medal the win gives.
class DailyChallengeManager : public ClientModule {
public:
    static constexpr int CalendarWindowId = 1004;
    static constexpr int GameWinWindowId = 2002;

    DailyChallengeManager();
    ~DailyChallengeManager() override;

    int totalWinCount = 0;
    // The month of today's date, and the one before it.
    std::unique_ptr<DailyChallengeMonth> currentMonth;
    std::unique_ptr<DailyChallengeMonth> previousMonth;
    // The month the calendar shows; null until it first opens.
    DailyChallengeMonth* selectedMonth = nullptr;
    // The day the calendar has selected for play.
    DailyChallengeLevel* selectedLevel = nullptr;
    // The day on the table while isPlaying is set.
    DailyChallengeLevel* playingLevel = nullptr;
    // The game on the table is a daily-challenge level.
    bool isPlaying = false;
    // The calendar was opened since the last day change, or the guide took its place at a new
    // player's first table.
    bool isTodayShow = false;

    // Whatever the head-up display and the menu show of the challenge may have changed: the
    // calendar was opened, a day was won, a reward claimed, the day or the month moved on.
    Engine::Signal<> Changed;

    // Deals the day (the calendar's selection when null) and plays it as the challenge.
    void PlayLevel(DailyChallengeLevel* level = nullptr);
    // Leaves the challenge before an ordinary game starts.
    void ExitChallenge();
    bool IsTodayCompleted() const;
    // The day on the table was won: its medal, then the win window, the calendar and the menu.
    void OnChallengeWin();
    // Opens the calendar; onNext runs after it was closed by its close button or backdrop.
    void OpenCalendar(std::function<void()> onNext = {});
    // The calendar opened: the head-up display's red point goes for the rest of the day.
    void MarkTodayShown();
    // Claims a reward tier of the month and tells whoever shows it.
    bool ClaimReward(DailyChallengeMonth& month, int tier);

    // How the game menu that cannot be dismissed opens after a daily win: the interface sits
    // above this module and installs it.
    static void SetLockedMenuOpener(std::function<void()> open);

    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void ResetInfo() override;
    std::shared_ptr<JObject> ToJson() override;

private:
    void OnDailyRefresh(ClientEvent id, const EventArgs& args);
    // Builds the months of today's date; a new month keeps the old current one as previous.
    void FollowToday();
    bool IsLive(const DailyChallengeMonth* month) const;
    DailyChallengeMonth* MonthOf(const DailyChallengeLevel* level) const;
};
