/*
 * Ties one calendar day to a deal that is picked lazily and then kept, and compares that day with
 * the game clock's date.
 */
#include "progress/DailyChallengeLevel.h"

#include "client/Client.h"
#include "foundation/util/DateTimeExt.h"
#include "foundation/util/Random.h"
#include "progress/GameDataManager.h"
#include "progress/LevelManager.h"

using namespace std::chrono;

DailyChallengeLevel::DailyChallengeLevel(int year, int month, int day) : year(year), month(month), day(day) {}

year_month_day DailyChallengeLevel::Today() { return year_month_day{floor<days>(DateTimeExt::Now())}; }

year_month_day DailyChallengeLevel::Date() const {
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

bool DailyChallengeLevel::IsToday() const { return Date() == Today(); }

bool DailyChallengeLevel::IsFuture() const { return sys_days{Date()} > sys_days{Today()}; }

const std::vector<std::string>& DailyChallengeLevel::GetDeal() {
    GameDataManager* game = Client::Inst != nullptr ? Client::Inst->Game : nullptr;
    const bool drawOne = game == nullptr || game->IsOneCardSet;
    // An empty deal never counts as cached, so a call made while there was no game is tried again
    // later.
    if (!deal_.empty() && dealDrawOne_ == drawOne) return deal_;
    // Only a negative number is replaced; one loaded from the save stays, so the day keeps its
    // deal across restarts.
    if (dealIndex < 0) dealIndex = Random::Range(0, LevelManager::DealCount);
    deal_.clear();
    if (game != nullptr) deal_ = game->GetDeal(drawOne, dealIndex).Deal;
    dealDrawOne_ = drawOne;
    return deal_;
}

// Zero-based. December 2026 starts on a Tuesday, encoded as 2, so day 1 gives 1 + 2 - 1 = 2 and
// day 5 gives 6, the last cell of the first row.
int DailyChallengeLevel::CalendarCellIndex() const {
    const year_month_day first = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / 1;
    return day + static_cast<int>(weekday{sys_days{first}}.c_encoding()) - 1;
}

std::string DailyChallengeLevel::Key() const {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}
