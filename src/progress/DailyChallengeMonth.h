#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progress/DailyChallengeLevel.h"

class JArray;
class JObject;

// One month of the daily challenge: its days, day 1 first, and the reward tiers claimed.
class DailyChallengeMonth {
public:
    DailyChallengeMonth(int year, int month);
    DailyChallengeMonth(const DailyChallengeMonth&) = delete;
    DailyChallengeMonth& operator=(const DailyChallengeMonth&) = delete;

    int year = 0;
    int month = 0;
    int daysInMonth = 0;
    // Built once: the days never move, so pointers to them hold for the month's life.
    std::vector<DailyChallengeLevel> levels;
    std::vector<int> rewarded;
    DailyChallengeLevel* selected = nullptr;

    // "2026-12".
    std::string Key() const;
    // The month before; January's is December of the year before.
    static void Previous(int& year, int& month);

    // From the saved month object; null loads an empty month.
    void Load(const JObject* saved);
    std::shared_ptr<JObject> ToJson() const;

    DailyChallengeLevel* GetLevel(int day);
    DailyChallengeLevel* GetTodayLevel();
    bool Contains(const DailyChallengeLevel* level) const;
    int CompletedCount() const;
    float Progress() const;
    void SelectLevel(DailyChallengeLevel* level);
    // The selected day, or else the day the calendar offers first; null for a month wholly in
    // the future.
    DailyChallengeLevel* GetSelectedLevel();

    bool IsRewarded(int tier) const;
    bool CanClaim(int tier) const;
    // Grants the tier's props once; false when it cannot be claimed.
    bool ClaimReward(int tier);
};
