/*
 * Turns finished games into a grade, and the grade into the next deal. OnGameEnd counts games and
 * wins until the package is full; Finish then passes the result to the LevelManager and starts a
 * package of five. NextLevel takes a number from TargetDifficulty and draws random deals until one
 * matches. Both paths use the same counters, and a long streak bypasses them: it stops the
 * counting and fixes the target.
 */
#include "progress/LevelPackage.h"

#include <algorithm>
#include <string>

#include "client/Client.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "foundation/util/Random.h"
#include "progress/GameDataManager.h"
#include "progress/LevelManager.h"
#include "progress/SavedCounter.h"

namespace {

struct Streaks {
    int Wins = 0;
    int Losses = 0;
};

// As the game module counts them; without one there is no streak.
Streaks CurrentStreaks() {
    if (Client::Inst == nullptr || Client::Inst->Game == nullptr) return {};
    return {Client::Inst->Game->WinStreak, Client::Inst->Game->FailStreak};
}

// The tables have no row for None, so both callers branch on it before they ask for a row.
int GradeRow(LevelGrade grade) { return static_cast<int>(grade) - static_cast<int>(LevelGrade::Easy); }

}  // namespace

void LevelPackage::OnGameEnd(bool won) {
    const Streaks streaks = CurrentStreaks();
    // With a limit of 4, a streak of 5 leaves both counters alone, so games dealt at the forced
    // difficulty 9 or 1 do not weigh on the grade.
    if (streaks.Wins <= StreakLimit && streaks.Losses <= StreakLimit) {
        CurrentIndex = SavedCounter::Add(CurrentIndex, 1);
        if (won) WinCount = SavedCounter::Add(WinCount, 1);
    }
    if (CurrentIndex >= LevelCount) Finish();
}

void LevelPackage::Finish() {
    // A package of length 0, as Read leaves it when the save has none, has nothing to grade.
    if (LevelCount <= 0) return;
    const LevelGrade grade = level_.Grade();
    if (grade == LevelGrade::None) {
        LevelGrade first = LevelGrade::Easy;
        if (WinCount >= 10)
            first = LevelGrade::VeryHard;
        else if (WinCount == 9)
            first = LevelGrade::Hard;
        else if (WinCount >= 6)
            first = LevelGrade::Normal;
        level_.SetGrade(first, 10);
    } else {
        // An Easy player with 4 wins gains 10, one with no win loses 50. The clamp keeps a larger
        // or negative saved count inside the six columns.
        level_.AddGradeExp(GradeExpTable[GradeRow(grade)][std::clamp(WinCount, 0, 5)]);
    }
    // Reset only now, because both branches above still read WinCount.
    WinCount = 0;
    CurrentIndex = 0;
    LevelCount = 5;
}

int LevelPackage::TargetDifficulty() const {
    const Streaks streaks = CurrentStreaks();
    if (streaks.Wins > StreakLimit) return 9;
    if (streaks.Losses > StreakLimit) return 1;

    const LevelGrade grade = level_.Grade();
    if (grade == LevelGrade::None) {
        const int last = static_cast<int>(PlacementTargets.size()) - 1;
        const int entry = std::clamp(CurrentIndex, 0, last);
        // Only a saved package can get here: the first package has ten games.
        if (entry != CurrentIndex)
            Engine::Log::Warning("[ModLevel] Placement game " + std::to_string(int64_t{CurrentIndex} + 1) +
                                 " has no target; the target of game " + std::to_string(entry + 1) +
                                 " is used");
        return PlacementTargets[entry];
    }
    // The upper bound of the draw is excluded, hence the + 1: {1, 3} yields 1, 2 or 3. An index
    // past 4 keeps using the fifth range.
    const Range range = GradeRanges[GradeRow(grade)][std::clamp(CurrentIndex, 0, 4)];
    return Random::Range(range.Min, range.Max + 1);
}

int LevelPackage::NextLevel(bool drawOne) {
    const int target = TargetDifficulty();
    int chosen = -1;
    for (int i = 0; i < SearchTries && chosen < 0; ++i) {
        const int index = Random::Range(0, LevelManager::DealCount);
        // A missing row gives an empty optional, which never equals the target, so such an index
        // is passed over.
        if (level_.Difficulty(index, drawOne) == target && !level_.IsRecent(index)) chosen = index;
    }
    if (chosen < 0) {
        // This draw checks neither difficulty nor the recent list, so a deal always comes out.
        chosen = Random::Range(0, LevelManager::DealCount);
        Engine::Log::Info("[ModLevel] No new deal of difficulty " + std::to_string(target) + " found; deal " +
                          std::to_string(chosen) + " is played");
    }
    level_.AddRecent(chosen);
    return chosen;
}

void LevelPackage::Read(const JObject& json) {
    // The numbers are taken unchecked, which is why the table lookups above clamp them.
    LevelCount = json.OptInt("LevelCount", 0);
    CurrentIndex = json.OptInt("CurrentIndex", 0);
    WinCount = json.OptInt("WinCount", 0);
}

std::shared_ptr<JObject> LevelPackage::ToJson() const {
    auto json = JObject::New();
    json->Set("LevelCount", LevelCount);
    json->Set("CurrentIndex", CurrentIndex);
    json->Set("WinCount", WinCount);
    return json;
}
