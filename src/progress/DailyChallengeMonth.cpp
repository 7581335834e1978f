/*
 * Holds a month's days and claimed tiers, converts them to and from JSON, and works out which day
 * to offer and which rewards are due. Progress and rewards are derived from the days' completed
 * flags on demand, so there is no separate count to keep in step. Claims pass through the manager,
 * which records them in rewarded.
 */
#include "progress/DailyChallengeMonth.h"

#include <algorithm>
#include <chrono>

#include "client/Client.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/DailyChallengeManager.h"

namespace {

int DaysIn(int year, int month) {
    const std::chrono::year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                                std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Tier 1 needs 10 solved days, tier 2 20, tier 3 the whole month.
int TierNeed(int tier, int daysInMonth) {
    if (tier == 1) return 10;
    if (tier == 2) return 20;
    // The whole month varies: 28 solved days in February 2026, 31 in December. CanClaim keeps
    // tiers outside 1 to 3 from getting here.
    return daysInMonth;
}

}  // namespace

// Day d sits at index d - 1, which GetLevel relies on.
DailyChallengeMonth::DailyChallengeMonth(int year, int month) : year(year), month(month), daysInMonth(DaysIn(year, month)) {
    levels.reserve(static_cast<size_t>(daysInMonth));
    for (int day = 1; day <= daysInMonth; ++day) levels.emplace_back(year, month, day);
}

std::string DailyChallengeMonth::Key() const { return std::to_string(year) + "-" + std::to_string(month); }

void DailyChallengeMonth::Previous(int& year, int& month) {
    if (--month < 1) {
        month = 12;
        --year;
    }
}

// A saved day is an array of draw setting, deal number and completed flag. Shorter arrays are
// accepted: a missing setting or number keeps the day's present value, and a missing flag reads as
// unsolved.
void DailyChallengeMonth::Load(const JObject* saved) {
    rewarded.clear();
    if (saved != nullptr) {
        for (DailyChallengeLevel& level : levels) {
            const JArrayPtr entry = saved->OptArray(std::to_string(level.day));
            if (!entry) continue;
            if (entry->Count() > 0) level.drawOne = entry->At(0)->OptBool(level.drawOne);
            if (entry->Count() > 1) level.dealIndex = entry->At(1)->OptInt(level.dealIndex);
            level.completed = entry->Count() > 2 && entry->At(2)->OptBool(false);
        }
        if (const JArrayPtr tiers = saved->OptArray("Rewarded"))
            for (int i = 0; i < tiers->Count(); ++i) rewarded.push_back(tiers->At(i)->OptInt(0));
    }
    // Must come last, since the choice of day depends on the completed flags just read.
    GetSelectedLevel();
}

std::shared_ptr<JObject> DailyChallengeMonth::ToJson() const {
    auto json = JObject::New();
    for (const DailyChallengeLevel& level : levels) {
        // Days without a deal number are left out, so loading finds no entry for them and they
        // keep the defaults of an unplayed day.
        if (level.dealIndex == -1) continue;
        auto entry = JArray::New();
        entry->Add(level.drawOne);
        entry->Add(level.dealIndex);
        entry->Add(level.completed);
        json->Set(std::to_string(level.day), entry);
    }
    auto tiers = JArray::New();
    tiers->AddRange(rewarded);
    json->Set("Rewarded", tiers);
    return json;
}

DailyChallengeLevel* DailyChallengeMonth::GetLevel(int day) {
    if (day < 1 || day > daysInMonth) return nullptr;
    return &levels[static_cast<size_t>(day - 1)];
}

DailyChallengeLevel* DailyChallengeMonth::GetTodayLevel() {
    for (DailyChallengeLevel& level : levels)
        if (level.IsToday()) return &level;
    return nullptr;
}

// The days lie side by side in one vector, so an address between the first and the last belongs to
// this month. The day itself is not read.
bool DailyChallengeMonth::Contains(const DailyChallengeLevel* level) const {
    return level != nullptr && !levels.empty() && level >= &levels.front() && level <= &levels.back();
}

int DailyChallengeMonth::CompletedCount() const {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](const auto& l) { return l.completed; }));
}

float DailyChallengeMonth::Progress() const {
    return daysInMonth > 0 ? static_cast<float>(CompletedCount()) / static_cast<float>(daysInMonth) : 0.0f;
}

// Clears the flag on the other days, so at most one is marked.
void DailyChallengeMonth::SelectLevel(DailyChallengeLevel* level) {
    for (DailyChallengeLevel& each : levels) each.selected = &each == level;
    if (Contains(level)) selected = level;
}

// Today wins if unsolved, then the latest unsolved day up to today, then the latest such day even
// if solved. On the 5th, with the 4th and 5th solved and the 3rd not, the 3rd is chosen; with all
// five solved, the 5th.
DailyChallengeLevel* DailyChallengeMonth::GetSelectedLevel() {
    // An earlier choice sticks even once that day is solved; set selected to null to have a new
    // one made.
    if (selected != nullptr) return selected;
    DailyChallengeLevel* found = GetTodayLevel();
    if (found != nullptr && found->completed) found = nullptr;
    for (auto it = levels.rbegin(); found == nullptr && it != levels.rend(); ++it)
        if (!it->IsFuture() && !it->completed) found = &*it;
    for (auto it = levels.rbegin(); found == nullptr && it != levels.rend(); ++it)
        if (!it->IsFuture()) found = &*it;
    if (found != nullptr) SelectLevel(found);
    return found;
}

bool DailyChallengeMonth::IsRewarded(int tier) const {
    return std::find(rewarded.begin(), rewarded.end(), tier) != rewarded.end();
}

// Each tier is judged alone: 20 solved days in a 30-day month allow tiers 1 and 2 in either order,
// but not 3.
bool DailyChallengeMonth::CanClaim(int tier) const {
    if (tier < 1 || tier > 3 || IsRewarded(tier)) return false;
    return CompletedCount() >= TierNeed(tier, daysInMonth);
}

// Hands over to the manager, which checks the tier, saves the claim and grants the items. Without
// a client or manager nothing is claimed.
bool DailyChallengeMonth::ClaimReward(int tier) {
    DailyChallengeManager* daily = Client::Inst != nullptr ? Client::Inst->DailyChallenge : nullptr;
    if (daily == nullptr) return false;
    return daily->ClaimReward(*this, tier);
}
