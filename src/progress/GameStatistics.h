#pragma once

#include <array>
#include <memory>

#include "engine/core/Subscription.h"
#include "rules/ScoringMode.h"

class JObject;

// The player's game statistics in six slots, one per scoring mode and draw setting: games
// dealt and won, the win streak, the best moves, time and score of a won game, today's best
// score and the total score. Saved inside the game module's object as "Stats".
class GameStatistics {
public:
    static constexpr int SlotCount = 6;
    template <class T>
    using Slots = std::array<T, SlotCount>;

    // Standard 0/1, Vegas 2/3, cumulative Vegas 4/5 (draw one first); any other mode is slot 0.
    static int SlotOf(ScoringMode mode, bool drawOne);

    // Empty statistics that hear no day change: what a game module has before it loads.
    GameStatistics();
    // From the saved object: every key an array of up to six slot values read as integers (a
    // stored best time of 93.7 comes back as 93), anything else 0. Listens to the day change.
    explicit GameStatistics(const JObject& json);
    GameStatistics(const GameStatistics&) = delete;
    GameStatistics& operator=(const GameStatistics&) = delete;

    Slots<int> PlayCount{};
    Slots<int> WinCount{};
    Slots<int> WinStreak{};
    Slots<int> BestMove{};    // 0 while unset
    Slots<float> BestTime{};  // seconds; 0 while unset
    Slots<int> BestScore{};
    Slots<int> TodayBestScore{};
    Slots<int> TotalScore{};

    // Recording, in the slot of the given mode and draw setting.
    void AddPlay(ScoringMode mode, bool drawOne);
    void AddWin(ScoringMode mode, bool drawOne);
    void AddWinStreak(ScoringMode mode, bool drawOne);
    // A game of that slot was counted as lost.
    void ResetWinStreak(ScoringMode mode, bool drawOne);
    // Kept when above 0 and the slot is unset or higher.
    void SetBestMove(ScoringMode mode, bool drawOne, int moves);
    void SetBestTime(ScoringMode mode, bool drawOne, float seconds);
    // A won game's final score: best, today's best and the total.
    void AddScore(ScoringMode mode, bool drawOne, int score);

    void OnDailyRefresh();
    // Every slot back to 0; the game module's next save writes it.
    void Reset();
    std::shared_ptr<JObject> ToJson() const;

    // With all, the sum over the six slots.
    int GetPlayCount(ScoringMode mode, bool drawOne, bool all) const;
    int GetWinCount(ScoringMode mode, bool drawOne, bool all) const;
    int GetTotalScore(ScoringMode mode, bool drawOne, bool all) const;
    // Wins over plays, 0 without any play.
    float GetWinRate(ScoringMode mode, bool drawOne, bool all) const;
    int GetWinStreak(ScoringMode mode, bool drawOne) const;
    int GetBestMove(ScoringMode mode, bool drawOne) const;
    float GetBestTime(ScoringMode mode, bool drawOne) const;
    int GetBestScore(ScoringMode mode, bool drawOne) const;
    int GetTodayBestScore(ScoringMode mode, bool drawOne) const;

private:
    static int Sum(const Slots<int>& slots);

    Engine::Subscription dailyRefresh_;
};
