/*
 * Keeps counters and records of the player's games in slots and moves them to and from a JSON
 * object. The recorders and the per-slot getters turn a scoring mode and draw setting into an
 * index through SlotOf, so a value written with one pair is read back with the same pair. Counts
 * and totals grow through SavedCounter, while the best values are replaced only by better ones.
 * Loading from JSON also subscribes to the daily refresh, which clears today's best scores and
 * nothing else.
 */
#include "progress/GameStatistics.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "client/Client.h"
#include "client/EventManager.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/SavedCounter.h"

namespace {

template <class T>
void Read(const JObject& json, std::string_view key, GameStatistics::Slots<T>& slots) {
    const JArrayPtr saved = json.OptArray(key);
    // A shorter array leaves the remaining slots at their initial 0, and entries past the sixth
    // are ignored: three saved values fill slots 0 to 2, and of eight the last two are dropped.
    const int count = std::min(saved->Count(), GameStatistics::SlotCount);
    for (int i = 0; i < count; ++i) slots[static_cast<size_t>(i)] = static_cast<T>(saved->At(i)->OptInt(0));
}

template <class T>
void Write(JObject& json, std::string_view key, const GameStatistics::Slots<T>& slots) {
    auto array = JArray::New();
    array->AddRange(slots);
    json.Set(key, array);
}

}  // namespace

// The mode picks a pair of slots and the draw setting picks one of the two: Vegas with drawOne
// false is 2 + 1 = 3. The result lies within 0 to 5 for any input, which is why callers index the
// arrays without a bounds check. It is also the position in the saved arrays, so renumbering would
// hand the values of existing saves to other modes.
int GameStatistics::SlotOf(ScoringMode mode, bool drawOne) {
    const int draw = drawOne ? 0 : 1;
    switch (mode) {
        case ScoringMode::Standard: return draw;
        case ScoringMode::Vegas: return 2 + draw;
        case ScoringMode::CumulativeVegasSet: return 4 + draw;
    }
    // Reached only by a value outside the three cases. The draw setting is ignored here, so both
    // settings then share the slot of Standard with draw one.
    return 0;
}

GameStatistics::GameStatistics() = default;

GameStatistics::GameStatistics(const JObject& json) {
    Read(json, "PlayCount", PlayCount);
    Read(json, "WinCount", WinCount);
    Read(json, "WinStreak", WinStreak);
    Read(json, "BestMove", BestMove);
    Read(json, "BestTime", BestTime);
    Read(json, "BestScore", BestScore);
    Read(json, "TodayBestScore", TodayBestScore);
    Read(json, "TotalScore", TotalScore);
    // The values are loaded even without a client or event manager; only the daily clearing is
    // then missing. The callback captures this, so the object must stay at its address while
    // subscribed, which the deleted copy operations help to ensure.
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        dailyRefresh_ = Client::Inst->Event->Subscribe(ClientEvent::DailyRefresh,
                                                       [this](ClientEvent, const EventArgs&) { OnDailyRefresh(); });
}

void GameStatistics::AddPlay(ScoringMode mode, bool drawOne) {
    int& slot = PlayCount[static_cast<size_t>(SlotOf(mode, drawOne))];
    slot = SavedCounter::Add(slot, 1);
}

void GameStatistics::AddWin(ScoringMode mode, bool drawOne) {
    int& slot = WinCount[static_cast<size_t>(SlotOf(mode, drawOne))];
    slot = SavedCounter::Add(slot, 1);
}

void GameStatistics::AddWinStreak(ScoringMode mode, bool drawOne) {
    int& slot = WinStreak[static_cast<size_t>(SlotOf(mode, drawOne))];
    slot = SavedCounter::Add(slot, 1);
}

void GameStatistics::ResetWinStreak(ScoringMode mode, bool drawOne) {
    WinStreak[static_cast<size_t>(SlotOf(mode, drawOne))] = 0;
}

void GameStatistics::SetBestMove(ScoringMode mode, bool drawOne, int moves) {
    // 0 means "unset" in this array, so a count of 0 or less must not get in: 0 would erase the
    // record, and a negative one could never be beaten.
    if (moves <= 0) return;
    int& best = BestMove[static_cast<size_t>(SlotOf(mode, drawOne))];
    // The first result is taken as it is. With 120 stored, 95 replaces it, while 120 or 130
    // changes nothing.
    if (best == 0 || moves < best) best = moves;
}

void GameStatistics::SetBestTime(ScoringMode mode, bool drawOne, float seconds) {
    // Written so that a time that is no number is never kept.
    if (!(seconds > 0)) return;
    float& best = BestTime[static_cast<size_t>(SlotOf(mode, drawOne))];
    if (best == 0 || seconds < best) best = seconds;
}

void GameStatistics::AddScore(ScoringMode mode, bool drawOne, int score) {
    const size_t slot = static_cast<size_t>(SlotOf(mode, drawOne));
    // In a fresh slot the comparison starts from 0, so a first score of -30 leaves both bests at 0
    // but is still added to the total.
    BestScore[slot] = std::max(BestScore[slot], score);
    TodayBestScore[slot] = std::max(TodayBestScore[slot], score);
    TotalScore[slot] = SavedCounter::Add(TotalScore[slot], score);
}

void GameStatistics::OnDailyRefresh() { TodayBestScore.fill(0); }

// Works on the values in place and leaves the daily subscription as it was, so a reset object
// still reacts to the day change.
void GameStatistics::Reset() {
    PlayCount.fill(0);
    WinCount.fill(0);
    WinStreak.fill(0);
    BestMove.fill(0);
    BestTime.fill(0);
    BestScore.fill(0);
    TodayBestScore.fill(0);
    TotalScore.fill(0);
}

std::shared_ptr<JObject> GameStatistics::ToJson() const {
    auto json = JObject::New();
    // Each key must match the one the constructor reads; a name changed on one side only would
    // bring that array back as zeros.
    Write(*json, "PlayCount", PlayCount);
    Write(*json, "WinCount", WinCount);
    Write(*json, "WinStreak", WinStreak);
    Write(*json, "BestMove", BestMove);
    Write(*json, "BestTime", BestTime);
    Write(*json, "BestScore", BestScore);
    Write(*json, "TodayBestScore", TodayBestScore);
    Write(*json, "TotalScore", TotalScore);
    return json;
}

int GameStatistics::Sum(const Slots<int>& slots) {
    // Six int values can exceed the int range, so the sum runs in 64 bits and is narrowed once at
    // the end. Six slots of 2,000,000,000 make 12,000,000,000, which an int could not hold on the
    // way.
    int64_t total = 0;
    for (int value : slots) total += value;
    return SavedCounter::Clamp(total);
}

int GameStatistics::GetPlayCount(ScoringMode mode, bool drawOne, bool all) const {
    return all ? Sum(PlayCount) : PlayCount[static_cast<size_t>(SlotOf(mode, drawOne))];
}

int GameStatistics::GetWinCount(ScoringMode mode, bool drawOne, bool all) const {
    return all ? Sum(WinCount) : WinCount[static_cast<size_t>(SlotOf(mode, drawOne))];
}

int GameStatistics::GetTotalScore(ScoringMode mode, bool drawOne, bool all) const {
    return all ? Sum(TotalScore) : TotalScore[static_cast<size_t>(SlotOf(mode, drawOne))];
}

float GameStatistics::GetWinRate(ScoringMode mode, bool drawOne, bool all) const {
    const int plays = GetPlayCount(mode, drawOne, all);
    // Guards the division. With all set, wins and plays are each summed before dividing, so slots
    // weigh by their plays: 1 win of 1 and 1 win of 9 give 2 / 10 = 0.2, not the mean of the two
    // rates.
    if (plays == 0) return 0;
    return static_cast<float>(GetWinCount(mode, drawOne, all)) / static_cast<float>(plays);
}

int GameStatistics::GetWinStreak(ScoringMode mode, bool drawOne) const {
    return WinStreak[static_cast<size_t>(SlotOf(mode, drawOne))];
}

int GameStatistics::GetBestMove(ScoringMode mode, bool drawOne) const {
    return BestMove[static_cast<size_t>(SlotOf(mode, drawOne))];
}

float GameStatistics::GetBestTime(ScoringMode mode, bool drawOne) const {
    return BestTime[static_cast<size_t>(SlotOf(mode, drawOne))];
}

int GameStatistics::GetBestScore(ScoringMode mode, bool drawOne) const {
    return BestScore[static_cast<size_t>(SlotOf(mode, drawOne))];
}

int GameStatistics::GetTodayBestScore(ScoringMode mode, bool drawOne) const {
    return TodayBestScore[static_cast<size_t>(SlotOf(mode, drawOne))];
}
