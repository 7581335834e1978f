#pragma once

#include <array>
#include <memory>

class JObject;
class LevelManager;

// The games that measure the player: the first ten place an ungraded player, later packages of
// five move the grade through its experience. It also picks the next deal for the difficulty
// the package asks for.
class LevelPackage {
public:
    struct Range {
        int Min;
        int Max;  // included
    };

    // Difficulty of game 1 to 10 of an ungraded player's first package.
    static constexpr std::array<int, 10> PlacementTargets{1, 4, 7, 4, 6, 4, 2, 4, 3, 5};
    // By grade (Easy first) and game 1 to 5 of a package; later games use the fifth.
    static constexpr std::array<std::array<Range, 5>, 4> GradeRanges{{
        {{{1, 3}, {2, 4}, {1, 3}, {1, 4}, {3, 5}}},
        {{{3, 5}, {5, 7}, {6, 9}, {4, 6}, {7, 9}}},
        {{{4, 6}, {7, 8}, {5, 7}, {6, 9}, {7, 10}}},
        {{{7, 9}, {8, 10}, {5, 8}, {6, 9}, {8, 10}}},
    }};
    // Experience of a finished package by grade (Easy first) and wins, 5 or more in the last.
    static constexpr std::array<std::array<int, 6>, 4> GradeExpTable{{
        {-50, -30, -15, 0, 10, 20},
        {-50, -30, -15, 0, 40, 70},
        {-30, -15, 0, 40, 50, 60},
        {-30, -15, 0, 40, 70, 100},
    }};
    // A streak longer than this overrides the package's target and stops its counting.
    static constexpr int StreakLimit = 4;
    // Random candidates tested before any deal will do.
    static constexpr int SearchTries = 501;

    int LevelCount = 0;
    int CurrentIndex = 0;
    int WinCount = 0;

    explicit LevelPackage(LevelManager& level) : level_(level) {}
    LevelPackage(const LevelPackage&) = delete;
    LevelPackage& operator=(const LevelPackage&) = delete;

    // A game ended: won outside the daily challenge, or abandoned and counted as lost. Called
    // before the game module adds this game to its streaks.
    void OnGameEnd(bool won);
    // The deal index for the next game of that draw setting, entered in the recent list.
    int NextLevel(bool drawOne);
    // The difficulty the next game asks for; a graded player's comes from the random source.
    int TargetDifficulty() const;

    // The three numbers from the saved object, 0 where missing.
    void Read(const JObject& json);
    std::shared_ptr<JObject> ToJson() const;

private:
    void Finish();

    LevelManager& level_;
};
