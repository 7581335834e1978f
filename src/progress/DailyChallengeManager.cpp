/*
 * Runs the daily challenge from calendar to reward. InitInfo builds the two months for today's
 * date and fills them from the save; PlayLevel puts a day on the table, OnChallengeWin marks it
 * solved and chains the windows that follow, and ClaimReward pays out a tier. The selection and
 * the played day are raw pointers into the two owned months, so whatever replaces a month must
 * also clear or move those pointers, as FollowToday and ResetInfo do.
 */
#include "progress/DailyChallengeManager.h"

#include <charconv>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "client/GameUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/WindowLayer.h"
#include "engine/ui/WindowManager.h"
#include "json/JObject.h"
#include "progress/BagManager.h"
#include "progress/GameDataManager.h"
#include "progress/IAwardView.h"
#include "progress/ModuleWindow.h"
#include "progress/Msg_Window_DailyChallenge.h"
#include "progress/Msg_Window_GameWin.h"
#include "progress/RewardItem.h"
#include "progress/SavedCounter.h"

namespace {

// One opener for the whole process, held in a function-local static, so it can be installed before
// a manager exists and outlives ResetInfo. It is empty until SetLockedMenuOpener is called.
std::function<void()>& LockedMenuOpener() {
    static std::function<void()> open;
    return open;
}

void ShowWindow(int id, const std::string& name, Engine::WindowMsgPtr msg) {
    ModuleWindow::Show("[ModDailyChallenge]", id, name, std::move(msg));
}

// "2026-12-5" into its three numbers; false for anything else.
bool ParseDayKey(const std::string& key, int (&parts)[3]) {
    // For "2026-12-5" the loop reads 2026, steps over the dash, reads 12, steps again and reads 5.
    // "2026-12" fails because no dash follows the second number.
    const char* at = key.data();
    const char* end = key.data() + key.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc() || next == at) return false;
        at = next;
        if (i < 2) {
            if (at == end || *at != '-') return false;
            ++at;
        }
    }
    // Text left after the third number makes the key invalid, as in "2026-12-5x".
    return at == end;
}

}  // namespace

DailyChallengeManager::DailyChallengeManager() : ClientModule("ModDailyChallenge") {}

DailyChallengeManager::~DailyChallengeManager() = default;

void DailyChallengeManager::SetLockedMenuOpener(std::function<void()> open) { LockedMenuOpener() = std::move(open); }

// The months must exist before the save is read, because their keys, such as "2026-12", are what
// the saved entries are looked up by. Saved months other than these two are not loaded.
void DailyChallengeManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    const JObjectPtr saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    currentMonth.reset();
    previousMonth.reset();
    selectedMonth = nullptr;
    selectedLevel = nullptr;
    playingLevel = nullptr;
    FollowToday();
    for (DailyChallengeMonth* month : {currentMonth.get(), previousMonth.get()}) {
        const JObjectPtr entry = saved->OptObject(month->Key());
        // FollowToday already loaded the new month empty, which picked a day as if nothing were
        // solved. Clearing that pick lets Load choose again from the saved results.
        month->selected = nullptr;
        month->Load(entry.get());
    }
    totalWinCount = saved->OptInt("TotalWinCount", 0);
    isTodayShow = saved->OptBool("IsTodayShow", false);
    isPlaying = saved->OptBool("IsIng", false);

    const std::string key = saved->OptString("SelectedLevel", "");
    int parts[3] = {0, 0, 0};
    // The key is restored only for a challenge in progress. One that does not parse, or that names
    // a month no longer held, leaves playingLevel null.
    if (isPlaying && !key.empty() && ParseDayKey(key, parts)) {
        for (DailyChallengeMonth* month : {currentMonth.get(), previousMonth.get()}) {
            if (month->year != parts[0] || month->month != parts[1]) continue;
            selectedMonth = month;
            // Null for a day outside the month, such as 31 in November; the check after the loop
            // then ends the challenge.
            playingLevel = month->GetLevel(parts[2]);
            if (playingLevel != nullptr) month->SelectLevel(playingLevel);
            selectedLevel = playingLevel;
        }
    }
    if (playingLevel == nullptr) isPlaying = false;

    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->AddListener<&DailyChallengeManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

// The pointers go first because they point into the months that are freed next.
void DailyChallengeManager::ResetInfo() {
    selectedMonth = nullptr;
    selectedLevel = nullptr;
    playingLevel = nullptr;
    currentMonth.reset();
    previousMonth.reset();
    ClientModule::ResetInfo();
}

// The played day is written as a key rather than a pointer, and only while a challenge is on;
// InitInfo turns it back into a pointer.
std::shared_ptr<JObject> DailyChallengeManager::ToJson() {
    auto json = JObject::New();
    if (currentMonth) json->Set(currentMonth->Key(), currentMonth->ToJson());
    if (previousMonth) json->Set(previousMonth->Key(), previousMonth->ToJson());
    json->Set("TotalWinCount", totalWinCount);
    json->Set("IsTodayShow", isTodayShow);
    json->Set("IsIng", isPlaying);
    if (isPlaying && playingLevel != nullptr) json->Set("SelectedLevel", playingLevel->Key());
    return json;
}

// Does nothing while the month is unchanged. When December 2026 becomes January 2027, December
// moves over to previousMonth with its days intact, November is dropped and January starts empty.
// A December day still being played stays the challenge, since its month is still held.
void DailyChallengeManager::FollowToday() {
    const auto today = DailyChallengeLevel::Today();
    const int year = static_cast<int>(today.year());
    const int month = static_cast<int>(static_cast<unsigned>(today.month()));
    if (currentMonth && currentMonth->year == year && currentMonth->month == month) return;
    int previousYear = year;
    int previous = month;
    DailyChallengeMonth::Previous(previousYear, previous);

    // Both months are moved into locals so that either can be taken for either place. The one not
    // taken is freed when the function returns, after the pointers below have been sorted out.
    std::unique_ptr<DailyChallengeMonth> oldCurrent = std::move(currentMonth);
    std::unique_ptr<DailyChallengeMonth> oldPrevious = std::move(previousMonth);
    // A month already held keeps its days; only a month not seen yet starts empty.
    auto take = [&](int y, int m) {
        for (auto* held : {&oldCurrent, &oldPrevious})
            if (*held && (*held)->year == y && (*held)->month == m) return std::move(*held);
        auto fresh = std::make_unique<DailyChallengeMonth>(y, m);
        fresh->Load(nullptr);
        return fresh;
    };
    currentMonth = take(year, month);
    previousMonth = take(previousYear, previous);

    // Nothing may point into a month that is about to go.
    if (!IsLive(MonthOf(playingLevel))) {
        if (isPlaying) LogStep("The day on the table left the calendar; its game goes on as an ordinary one");
        playingLevel = nullptr;
        isPlaying = false;
    }
    if (!IsLive(MonthOf(selectedLevel))) selectedLevel = nullptr;
    // The calendar moves on with the date.
    if (selectedMonth != nullptr) selectedMonth = currentMonth.get();
    // A selected December day is still live in January, but it is not in the month now shown, so
    // the selection is dropped.
    if (selectedLevel != nullptr && MonthOf(selectedLevel) != selectedMonth) selectedLevel = nullptr;
}

// Compares addresses without reading the month; null is not live.
bool DailyChallengeManager::IsLive(const DailyChallengeMonth* month) const {
    return month != nullptr && (month == currentMonth.get() || month == previousMonth.get());
}

// Finds the owner of a day by searching the two held months. Null means the day is null or belongs
// to neither, which callers treat as gone.
DailyChallengeMonth* DailyChallengeManager::MonthOf(const DailyChallengeLevel* level) const {
    for (DailyChallengeMonth* month : {currentMonth.get(), previousMonth.get()})
        if (month != nullptr && month->Contains(level)) return month;
    return nullptr;
}

// The months move on before the save, so the new month is what gets written.
void DailyChallengeManager::OnDailyRefresh(ClientEvent, const EventArgs&) {
    isTodayShow = false;
    FollowToday();
    SaveInfo(true);
    Changed.Emit();
}

// Future days are refused, as are days whose month has been dropped.
void DailyChallengeManager::PlayLevel(DailyChallengeLevel* level) {
    if (level == nullptr) level = selectedLevel;
    if (level == nullptr || !IsLive(MonthOf(level)) || level->IsFuture()) {
        LogStep("PlayLevel refused: no playable day is selected");
        return;
    }
    GameDataManager* game = Client::Inst != nullptr ? Client::Inst->Game : nullptr;
    playingLevel = level;
    isPlaying = true;
    // This has to come before dealIndex is used, since the first call draws the number. The copy
    // keeps the deal steady if the level rebuilds its own list later.
    const std::vector<std::string> deal = level->GetDeal();
    LogStep("PlayLevel " + level->Key() + " deal " + std::to_string(level->dealIndex));
    if (game != nullptr) game->StartNewGame(true, deal, level->dealIndex, false);
    // Saving after the deal records both the new number and the day being played, which InitInfo
    // needs to resume it.
    SaveInfo(true);
}

// Leaves selectedMonth alone, so the calendar stays on its month. It neither saves nor emits
// Changed.
void DailyChallengeManager::ExitChallenge() {
    selectedLevel = nullptr;
    playingLevel = nullptr;
    isPlaying = false;
}

bool DailyChallengeManager::IsTodayCompleted() const {
    if (!currentMonth) return false;
    const DailyChallengeLevel* today = currentMonth->GetTodayLevel();
    return today != nullptr && today->completed;
}

void DailyChallengeManager::OnChallengeWin() {
    // Looked up before playingLevel is cleared, as the day is the only link to its month.
    DailyChallengeMonth* month = MonthOf(playingLevel);
    if (playingLevel != nullptr) {
        playingLevel->completed = true;
        LogStep("Solved " + playingLevel->Key());
    }
    isPlaying = false;
    playingLevel = nullptr;
    selectedLevel = nullptr;
    totalWinCount = SavedCounter::Add(totalWinCount, 1);
    // The calendar after the win shows the month of the day just solved, and offers a new day.
    if (month != nullptr) {
        // With no selection held, the month's next GetSelectedLevel picks afresh and prefers an
        // unsolved day.
        month->selected = nullptr;
        selectedMonth = month;
    }
    SaveInfo(true);
    Changed.Emit();

    auto msg = std::make_shared<Msg_Window_GameWin>();
    msg->BtnInfo = GameUtil::Localize("CONTINUE");
    // Closing the win window opens the calendar, and closing that opens the game menu. The
    // callback holds this, so the manager must outlive the window.
    msg->OnNext = [this] {
        OpenCalendar([] {
            if (const auto& open = LockedMenuOpener())
                open();
            else
                Engine::Log::Warning("[ModDailyChallenge] No game menu to open after the calendar");
        });
    };
    ShowWindow(GameWinWindowId, "GameWin", std::move(msg));
}

void DailyChallengeManager::OpenCalendar(std::function<void()> onNext) {
    auto msg = std::make_shared<Msg_Window_DailyChallenge>();
    msg->OnNext = std::move(onNext);
    ShowWindow(CalendarWindowId, "DailyChallenge", std::move(msg));
}

// Does not save by itself; the flag is written with the next save.
void DailyChallengeManager::MarkTodayShown() {
    isTodayShow = true;
    Changed.Emit();
}

// Refuses a month that is no longer held, because a claim recorded there would not be part of
// ToJson.
bool DailyChallengeManager::ClaimReward(DailyChallengeMonth& month, int tier) {
    if (!IsLive(&month) || !month.CanClaim(tier)) return false;
    // The claim reaches the disk before the props, so a kill in between cannot pay twice.
    month.rewarded.push_back(tier);
    SaveInfo(true);
    RewardItems items{std::make_shared<RewardItem>(ItemId::Magic, tier),
                      std::make_shared<RewardItem>(ItemId::Shuffle, tier)};
    if (BagManager* bag = Client::Inst != nullptr ? Client::Inst->Bag : nullptr) bag->AddItems(items, "DailyChallenge");
    // And the props at once too, as the daily gift and the task chest do: the bag's own save
    // waits, and a kill in that wait would keep the claim without its props.
    if (Client::Inst != nullptr) Client::Inst->SaveAllInfo();
    LogStep("Claimed tier " + std::to_string(tier) + " of " + month.Key());
    IAwardView::Current().Show(items, GameUtil::Localize("DAILY CHALLENGE"), {});
    Changed.Emit();
    return true;
}
