/*
 * Keeps the state of one solitaire game between launches and steers a game from its opening to its
 * win. Loading reads the archive into the fields, then repairs or drops whatever does not fit the
 * current deal. A start raises the input block and hands the table a callback; the callback lowers
 * the block and reports the start to analytics, and a new or repeated game clears the old match
 * first. During play the counters, step log and board snapshot are updated through the methods
 * here, and ToJson writes them out. A win books statistics and events before it clears the match,
 * since they read its counters.
 */
#include "progress/GameDataManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/ui/WindowManager.h"
#include "json/JArray.h"
#include "json/JNumberCast.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsEvent.h"
#include "progress/DailyChallengeManager.h"
#include "progress/ITableControl.h"
#include "progress/LevelManager.h"
#include "progress/ModuleWindow.h"
#include "progress/Msg_Window_GameWin.h"
#include "progress/PileRecordJson.h"
#include "progress/PlayerManager.h"
#include "progress/SavedCounter.h"
#include "progress/TaskManager.h"
#include "progress/ThemeManager.h"
#include "rules/BoardState.h"
#include "rules/DeckParse.h"
#include "rules/PileCheck.h"

namespace {

constexpr int DrawStepId = -99;

// The result has at least one element, and empty parts are kept: "" gives one empty string, "a|"
// gives "a" and "". ReadInfo relies on this when it reads a deal whose second string is empty.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Card ids run from 1 to DeckSize, so 0 is no card. CheckBoardSnapshot uses this range as the
// guard before it indexes its count array.
bool IsCardId(int id) { return id >= 1 && id <= DeckParse::DeckSize; }

bool IsTableauId(int id) {
    return std::find(BoardState::TableauIds.begin(), BoardState::TableauIds.end(), id) != BoardState::TableauIds.end();
}

bool IsPileId(int id) {
    return id == BoardState::StockId || id == BoardState::WasteId || IsTableauId(id) ||
           std::find(BoardState::FoundationIds.begin(), BoardState::FoundationIds.end(), id) !=
               BoardState::FoundationIds.end();
}

// A view the table has: a card or a pile root.
bool IsViewId(int id) { return IsCardId(id) || IsPileId(id); }

// A draw carries a number from 1 to 3 in parentID instead of a view id, so it is tested before the
// general rule. A recycle passes whatever its other fields hold. Any other step must move a real
// card, and both its places may be a card or a pile root.
bool IsKnownStep(const StepRecord& step) {
    if (step.IsDraw()) return step.parentID >= 1 && step.parentID <= 3;
    if (step.IsRecycle()) return true;
    return IsCardId(step.id) && IsViewId(step.bestPlaceId) && IsViewId(step.parentID);
}

// The saved members and the kind of value each must be.
struct Member {
    std::string_view key;
    JType type;
};
// Keep this table in step with ReadInfo and ToJson. A key left out here is still read, but a value
// of the wrong kind would then turn into its fallback without the warning and without RefuseSaved.
constexpr Member SavedMembers[] = {
    {"IsEffectSet", JType::Bool},        {"IsLeftHandSet", JType::Bool},      {"IsAutoMoveSet", JType::Bool},
    {"IsShowScoreSet", JType::Bool},     {"IsShowTimeMovesSet", JType::Bool}, {"IsMagicWandSet", JType::Bool},
    {"IsAutoTapMoveSet", JType::Bool},   {"IsAutoHintSet", JType::Bool},      {"IsOneCardSet", JType::Bool},
    {"IsNeeShowGuide", JType::Bool},     {"LetterSize", JType::Number},       {"Mode", JType::Number},
    {"Data", JType::String},             {"CurrentDataIndex", JType::Number}, {"CurrentOneCardSet", JType::Bool},
    {"ClickCard", JType::Object},        {"DataInMatch", JType::Array},       {"Move", JType::Number},
    {"Timer", JType::Number},            {"Score", JType::Number},            {"CountDeckTurn", JType::Number},
    {"Stats", JType::Object},            {"WinCount", JType::Number},         {"WinStreak", JType::Number},
    {"FailStreak", JType::Number},       {"UseHintTimes", JType::Number},
};

// This and the lookups below give null when there is no client, and also when the client has no
// such module, so callers test the result before use.
LevelManager* Level() { return Client::Inst != nullptr ? Client::Inst->Level : nullptr; }
PlayerManager* Player() { return Client::Inst != nullptr ? Client::Inst->Player : nullptr; }
TaskManager* Task() { return Client::Inst != nullptr ? Client::Inst->Task : nullptr; }
AdManager* Ad() { return Client::Inst != nullptr ? Client::Inst->Ad : nullptr; }
DailyChallengeManager* DailyChallenge() { return Client::Inst != nullptr ? Client::Inst->DailyChallenge : nullptr; }
const ConfigManager* Config() { return Client::Inst != nullptr ? Client::Inst->Config : nullptr; }

void Dispatch(ClientEvent id, const EventArgs& args) {
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr) Client::Inst->Event->Dispatch(id, args);
}

void CountStarted() {
    if (PlayerManager* player = Player()) ++player->gamesSinceLaunch;
}

void ShowWindow(int id, const std::string& name, Engine::WindowMsgPtr msg) {
    ModuleWindow::Show("[ModGame]", id, name, std::move(msg));
}

}  // namespace

GameDataManager::GameDataManager() : ClientModule("ModGame") {}

// The order matters. The deal is checked first because the board is measured against it. The
// repair comes before the board check, which insists on every card exactly once and would
// otherwise drop a board that only lacked a few. The step log comes last, when a dropped match has
// already emptied it. The base class runs after the fields are settled.
void GameDataManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    const JObjectPtr info = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    ReadInfo(*info);
    CheckCurrentDeal();
    RepairBoardSnapshot();
    CheckBoardSnapshot();
    CheckStepLog();
    // Only a warning: LetterSize keeps the saved value, and ToJson writes that value back. A NaN
    // is reported too, since it compares unequal to the 1 used in its place.
    if (LetterSizeInUse() != LetterSize)
        Engine::Log::Warning("[ModGame] Letter size " + TextFormat::ToText(LetterSize) + " is out of range; cards use " +
                             TextFormat::ToText(LetterSizeInUse()));
    ClientModule::InitInfo(allModInfo, std::move(done));
}

void GameDataManager::ReadInfo(const JObject& info) {
    // A member that is absent is not counted as mistyped, so an archive without some keys loads
    // without this warning.
    std::string mistyped;
    for (const Member& member : SavedMembers)
        if (info.Contains(member.key) && !info.At(member.key)->Is(member.type))
            mistyped += (mistyped.empty() ? "" : ", ") + std::string(member.key);
    if (!mistyped.empty()) {
        Engine::Log::Warning("[ModGame] Saved members of the wrong kind are read as their defaults: " + mistyped);
        RefuseSaved();
    }
    // The settings fall back to the value the field holds now, which on a first load is its
    // initializer. The match counters further down fall back to 0 instead, so a second load cannot
    // keep counters of the match before it.
    IsEffectSet = info.OptBool("IsEffectSet", IsEffectSet);
    IsLeftHandSet = info.OptBool("IsLeftHandSet", IsLeftHandSet);
    IsAutoMoveSet = info.OptBool("IsAutoMoveSet", IsAutoMoveSet);
    IsShowScoreSet = info.OptBool("IsShowScoreSet", IsShowScoreSet);
    IsShowTimeMovesSet = info.OptBool("IsShowTimeMovesSet", IsShowTimeMovesSet);
    IsMagicWandSet = info.OptBool("IsMagicWandSet", IsMagicWandSet);
    IsAutoTapMoveSet = info.OptBool("IsAutoTapMoveSet", IsAutoTapMoveSet);
    IsAutoHintSet = info.OptBool("IsAutoHintSet", IsAutoHintSet);
    IsOneCardSet = info.OptBool("IsOneCardSet", IsOneCardSet);
    IsNeeShowGuide = info.OptBool("IsNeeShowGuide", IsNeeShowGuide);
    LetterSize = info.OptFloat("LetterSize", LetterSize);
    const int mode = info.OptInt("Mode", static_cast<int>(Mode));
    // The range is tested before the cast, because the cast itself would accept any number in the
    // file. The test needs Standard to stay the lowest mode and CumulativeVegasSet the highest.
    if (mode >= static_cast<int>(ScoringMode::Standard) && mode <= static_cast<int>(ScoringMode::CumulativeVegasSet))
        Mode = static_cast<ScoringMode>(mode);
    else {
        Engine::Log::Warning("[ModGame] Saved scoring mode " + std::to_string(mode) + " is no mode; it stays " +
                             std::to_string(static_cast<int>(Mode)));
        RefuseSaved();
    }

    const std::string data = info.OptString("Data", "");
    // Without a saved deal CurrentData is left alone, so a new player keeps the built-in first
    // deal.
    if (!data.empty()) {
        CurrentData = Split(data, '|');
        if (CurrentData.size() != 2) {
            Engine::Log::Warning("[ModGame] Saved deal has " + std::to_string(CurrentData.size()) +
                                 " parts instead of 2; the first is the deal");
            // Brings the deal to the two strings ToJson requires: "x" becomes "x" and "", while
            // "x|y|z" keeps "x" and "y".
            CurrentData.resize(2);
        }
    }
    // A deal is saved only after the table has dealt it, so a saved deal has had its play
    // counted; the built-in first deal of a new player has not.
    playedDeal_ = data.empty() ? std::string() : CurrentDeal();
    CurrentDataIndex = info.OptInt("CurrentDataIndex", CurrentDataIndex);
    CurrentOneCardSet = info.OptBool("CurrentOneCardSet", CurrentOneCardSet);

    // The saved match replaces whatever an earlier load left, so reading the archive again
    // after it was replaced cannot stack two matches.
    const JTokenPtr click = info.At("ClickCard");
    // ToJson leaves out an empty step log, so an absent object simply means no steps.
    ClickCard = click->IsObject() ? PileRecordJson::ReadPile(click) : PileRecord{};
    DataInMatch.clear();
    const JArrayPtr match = info.At("DataInMatch")->GetArray();
    if (match)
        for (const JTokenPtr& pile : *match)
            DataInMatch.push_back(std::make_shared<PileRecord>(PileRecordJson::ReadPile(pile)));

    Move = info.OptInt("Move", 0);
    Timer = info.OptFloat("Timer", 0);
    Score = std::max(0, info.OptInt("Score", 0));
    CountDeckTurn = info.OptInt("CountDeckTurn", 0);
    Stats = std::make_unique<GameStatistics>(*info.OptObject("Stats"));
    WinCount = info.OptInt("WinCount", 0);
    // A win count of 0 is taken from the statistics instead, so Stats must be built before this
    // line.
    if (WinCount == 0) WinCount = Stats->GetWinCount(ScoringMode::Standard, true, true);
    WinStreak = info.OptInt("WinStreak", 0);
    FailStreak = info.OptInt("FailStreak", 0);
    UseHintTimes = info.OptInt("UseHintTimes", 0);
}

std::shared_ptr<JObject> GameDataManager::ToJson() {
    auto json = JObject::New();
    json->Set("IsEffectSet", IsEffectSet);
    json->Set("IsLeftHandSet", IsLeftHandSet);
    json->Set("IsAutoMoveSet", IsAutoMoveSet);
    json->Set("IsShowScoreSet", IsShowScoreSet);
    json->Set("IsShowTimeMovesSet", IsShowTimeMovesSet);
    json->Set("IsMagicWandSet", IsMagicWandSet);
    json->Set("IsAutoTapMoveSet", IsAutoTapMoveSet);
    json->Set("IsAutoHintSet", IsAutoHintSet);
    json->Set("IsOneCardSet", IsOneCardSet);
    json->Set("IsNeeShowGuide", IsNeeShowGuide);
    json->Set("LetterSize", LetterSize);
    json->Set("Mode", static_cast<int>(Mode));
    // A cleared deal is written as "|", not left out. On loading, "|" splits into two empty
    // strings and means that no deal is chosen yet, whereas a missing "Data" would bring back the
    // built-in first deal.
    if (CurrentData.size() == 2) json->Set("Data", CurrentData[0] + "|" + CurrentData[1]);
    json->Set("CurrentDataIndex", CurrentDataIndex);
    json->Set("CurrentOneCardSet", CurrentOneCardSet);
    if (!ClickCard.cards.empty()) json->Set("ClickCard", JTokenPtr(PileRecordJson::ToJson(ClickCard)));
    if (!DataInMatch.empty()) {
        auto piles = JArray::New();
        for (const auto& pile : DataInMatch) piles->Add(JTokenPtr(PileRecordJson::ToJson(*pile)));
        json->Set("DataInMatch", piles);
    }
    json->Set("Move", Move);
    json->Set("Timer", Timer);
    json->Set("Score", Score);
    json->Set("CountDeckTurn", CountDeckTurn);
    // Before loading there are no statistics, and an empty set is written in their place.
    json->Set("Stats", Stats ? Stats->ToJson() : GameStatistics().ToJson());
    json->Set("WinCount", WinCount);
    json->Set("WinStreak", WinStreak);
    json->Set("FailStreak", FailStreak);
    json->Set("UseHintTimes", UseHintTimes);
    return json;
}

// The step is added first and the log trimmed after, so one removal is enough to hold the limit.
// The warning comes once per log; ClearStepLog arms it again.
void GameDataManager::AddStep(int id, int bestPlaceId, int parentID, bool isOpen) {
    ClickCard.cards.push_back(StepRecord{id, bestPlaceId, parentID, isOpen});
    if (ClickCard.cards.size() <= MaxSteps) return;
    ClickCard.cards.erase(ClickCard.cards.begin());
    if (!stepDropReported_)
        Engine::Log::Warning("[ModGame] The step log holds " + std::to_string(MaxSteps) +
                             " steps; the oldest are dropped");
    stepDropReported_ = true;
}

void GameDataManager::RemoveLastStep() {
    if (!ClickCard.cards.empty()) ClickCard.cards.pop_back();
}

void GameDataManager::ClearStepLog() {
    ClickCard.cards.clear();
    stepDropReported_ = false;
}

void GameDataManager::ClearBoardSnapshot() { DataInMatch.clear(); }

// A null record is refused here because saving and the board checks dereference the records
// without testing them. The pointer is shared, so later changes to the record show in the
// snapshot.
void GameDataManager::AddPileRecord(std::shared_ptr<PileRecord> record) {
    if (record) DataInMatch.push_back(std::move(record));
}

// Lists the ids of the deal, strikes out those found on the board, and puts what is left on the
// stock. The records are changed in place. An empty or unreadable deal gives nothing to compare
// with, so the board stays as it is.
void GameDataManager::RepairBoardSnapshot() {
    if (CurrentDeal().empty()) return;
    const std::optional<std::vector<Card>> deal = DeckParse::Parse(CurrentDeal());
    if (!deal) return;
    std::vector<int> missing;
    for (const Card& card : *deal) missing.push_back(card.Id);
    int turned = 0;
    for (const auto& pile : DataInMatch) {
        for (const StepRecord& card : pile->cards) {
            // Only the first copy of a card strikes its id out. If card 7 lies on the board twice
            // and 8 is absent, 8 goes to the stock here, and CheckBoardSnapshot then counts 7
            // twice and drops the match.
            auto at = std::find(missing.begin(), missing.end(), card.id);
            if (at != missing.end()) missing.erase(at);
        }
        // Cards are stored bottom first, so back() is the top of the column. Empty columns are
        // skipped, as back() needs a card.
        if (IsTableauId(pile->id) && !pile->cards.empty() && !pile->cards.back().isOpen) {
            pile->cards.back().isOpen = true;
            ++turned;
        }
    }
    if (turned > 0)
        Engine::Log::Warning("[ModGame] The saved board had " + std::to_string(turned) +
                             " column tops face down; they are turned up");
    if (missing.empty()) return;
    auto stock = std::find_if(DataInMatch.begin(), DataInMatch.end(),
                              [](const auto& pile) { return pile->id == BoardState::StockId; });
    // With no stock record there is nowhere to put the cards. An empty snapshot also ends here,
    // and no warning is given for it.
    if (stock == DataInMatch.end()) return;
    Engine::Log::Warning("[ModGame] The saved board lacked " + std::to_string(missing.size()) +
                         " cards of the deal; they go to the stock");
    // The cards are appended face down in the order of the deal, which puts them after those the
    // stock already holds.
    for (int id : missing) (*stock)->cards.push_back(StepRecord{id, 0, 0, false});
}

// An empty deal is valid and means none is chosen yet. One that does not parse is emptied rather
// than replaced here; LoadCurrentDeal picks the new one when cards are asked for. The match goes
// too, because its counters and steps belong to the lost deal.
void GameDataManager::CheckCurrentDeal() {
    if (CurrentDeal().empty() || DeckParse::Parse(CurrentDeal())) return;
    Engine::Log::Warning("[ModGame] The saved deal cannot be dealt; a fresh deal is chosen");
    RefuseSaved();
    CurrentData = {std::string(), std::string()};
    CurrentDataIndex = -1;
    playedDeal_.clear();
    DropMatch();
}

// Works in two passes. The first demands known piles, none listed twice, and every card of the
// deck exactly once; the second asks PileCheck about each pile and runs only on a board that
// passed the first. Either failure drops the match but keeps the deal and playedDeal_, so dealing
// it again is not counted as another play.
void GameDataManager::CheckBoardSnapshot() {
    if (DataInMatch.empty()) return;
    bool usable = !CurrentDeal().empty();
    std::vector<int> piles;
    // One slot more than the deck has cards, so that a card id is its own index; slot 0 stays
    // unused.
    std::array<int, DeckParse::DeckSize + 1> cards{};
    for (const auto& pile : DataInMatch) {
        if (!IsPileId(pile->id) || std::find(piles.begin(), piles.end(), pile->id) != piles.end()) usable = false;
        piles.push_back(pile->id);
        for (const StepRecord& card : pile->cards) {
            if (IsCardId(card.id))
                ++cards[static_cast<size_t>(card.id)];
            else
                usable = false;
        }
    }
    for (int id = 1; id <= DeckParse::DeckSize; ++id)
        if (cards[static_cast<size_t>(id)] != 1) usable = false;
    if (!usable) {
        Engine::Log::Warning("[ModGame] The saved board cannot be rebuilt; the deal is dealt again");
        RefuseSaved();
        DropMatch();
        return;
    }
    std::string faults;
    for (const auto& pile : DataInMatch) {
        const std::string fault = PileCheck::Fault(*pile);
        if (!fault.empty()) faults += (faults.empty() ? "" : "; ") + fault;
    }
    if (faults.empty()) return;
    Engine::Log::Warning("[ModGame] The saved board breaks the rules (" + faults + "); the deal is dealt again");
    RefuseSaved();
    DropMatch();
}

// A log that is too long loses its oldest steps: with three more than MaxSteps, the first three
// go. One unknown step empties the whole log, but the board and counters stay, so only undo is
// lost.
void GameDataManager::CheckStepLog() {
    if (ClickCard.cards.size() > MaxSteps) {
        const size_t dropped = ClickCard.cards.size() - MaxSteps;
        Engine::Log::Warning("[ModGame] The saved step log holds " + std::to_string(ClickCard.cards.size()) +
                             " steps; the oldest " + std::to_string(dropped) + " are dropped");
        ClickCard.cards.erase(ClickCard.cards.begin(), ClickCard.cards.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    if (std::all_of(ClickCard.cards.begin(), ClickCard.cards.end(), IsKnownStep)) return;
    Engine::Log::Warning("[ModGame] The saved step log names an unknown id; the game goes on without its undo");
    RefuseSaved();
    ClickCard.cards.clear();
}

// Neither the deal, the win count nor the streaks are touched, and nothing is announced; callers
// that need the display redrawn emit CountersChanged themselves.
void GameDataManager::DropMatch() {
    ClearStepLog();
    DataInMatch.clear();
    idleMoves_ = 0;
    propPromptCount_ = 0;
    UseHintTimes = 0;
    CountDeckTurn = 0;
    Move = 0;
    Timer = 0;
    Score = 0;
}

// Weights add up to idleMoves_, which never falls below 0, so a negative weight can delay the
// prompt. At the ordinary threshold of 60, moves of weight 1 raise the first prompt on move 61 and
// the second after 81 more; on the two hard grades the figures are 81 and 101. After two prompts
// the match gets no more. Neither idle counter is saved.
void GameDataManager::OnMove(int weight) {
    Move = SavedCounter::Add(Move, 1);
    CountersChanged.Emit();
    idleMoves_ = std::max(0, SavedCounter::Add(idleMoves_, weight));
    const LevelManager* level = Level();
    const LevelGrade grade = level != nullptr ? level->Grade() : LevelGrade::None;
    const int threshold = grade == LevelGrade::Hard || grade == LevelGrade::VeryHard ? 80 : 60;
    const bool due = (propPromptCount_ == 0 && idleMoves_ > threshold) ||
                     (propPromptCount_ == 1 && idleMoves_ > threshold + 20);
    if (!due) return;
    PropPromptDue.Emit();
    idleMoves_ = 0;
    ++propPromptCount_;
}

void GameDataManager::AddScore(int delta) {
    // The score stops at 0 and the excess is forgotten: from 5, a change of -15 gives 0, and a
    // later +15 gives 15, not 5.
    Score = std::max(0, SavedCounter::Add(Score, delta));
    CountersChanged.Emit();
}

void GameDataManager::AddTime(float seconds) {
    Timer += seconds;
    CountersChanged.Emit();
}

void GameDataManager::OnHintUsed() { UseHintTimes = SavedCounter::Add(UseHintTimes, 1); }

// Taking a turn back lowers the count again, so undo gives the player back the turn that
// CanRecycleStock had used up.
void GameDataManager::OnStockTurned(bool back) { CountDeckTurn = SavedCounter::Add(CountDeckTurn, back ? -1 : 1); }

bool GameDataManager::CanRecycleStock() const {
    if (Mode == ScoringMode::CumulativeVegasSet) return false;
    // Counts of 0 and 1 still allow a turn, so the stock can be turned twice and the third turn is
    // refused.
    return CountDeckTurn < 2;
}

void GameDataManager::ResetMatch(bool clearDeal) {
    if (clearDeal) {
        CurrentData = {std::string(), std::string()};
        // Forgotten together with the deal, so that OnDealt counts a play even when the next game
        // is given the same deal string.
        playedDeal_.clear();
    }
    DropMatch();
    SaveInfo(true);
}

int GameDataManager::GetTotalPlayCount() const {
    return Stats ? Stats->GetPlayCount(ScoringMode::Standard, true, true) : 1;
}

float GameDataManager::LetterSizeInUse() const {
    // std::clamp would hand a NaN straight back, since each of its comparisons with NaN is false.
    if (std::isnan(LetterSize)) return 1;
    return std::clamp(LetterSize, MinLetterSize, MaxLetterSize);
}

// Returns a reference into CurrentData, which is no longer valid once that vector is reassigned;
// copy the string to keep it longer.
const std::string& GameDataManager::CurrentDeal() const {
    static const std::string none;
    return CurrentData.empty() ? none : CurrentData.front();
}

GameDataManager::DealChoice GameDataManager::GetDeal(bool drawOne, int dealIndex) {
    LevelManager* level = Level();
    if (level == nullptr) {
        Engine::Log::Warning("[ModGame] No level module; the first deal is dealt");
        return {{std::string(FirstDeal), std::string()}, -1};
    }
    // Resolved before the lookup, so the index returned with the deal is the one that was looked
    // up and not the -1 request.
    if (dealIndex == -1) dealIndex = level->Package().NextLevel(drawOne);
    std::optional<std::string> config = level->FindLevelConfig(dealIndex, drawOne);
    if (!config) {
        Engine::Log::Warning("[ModGame] Deal " + std::to_string(dealIndex) + " cannot be had; the first deal is dealt");
        return {{std::string(FirstDeal), std::string()}, -1};
    }
    return {{std::move(*config), std::string()}, dealIndex};
}

// Clears playedDeal_ first, so a deal picked here counts as a new play even if it equals the one
// before.
void GameDataManager::ChooseDeal() {
    playedDeal_.clear();
    DealChoice choice = GetDeal(IsOneCardSet, -1);
    CurrentData = std::move(choice.Deal);
    CurrentDataIndex = choice.Index;
}

std::vector<Card> GameDataManager::LoadCurrentDeal() {
    // After ResetMatch(true) the deal is empty, so this is where an ordinary new game gets its
    // cards.
    if (CurrentDeal().empty()) ChooseDeal();
    if (auto cards = DeckParse::Parse(CurrentDeal())) return std::move(*cards);
    Engine::Log::Warning("[ModGame] The current deal cannot be dealt; a fresh deal is chosen");
    DropMatch();
    ChooseDeal();
    if (auto cards = DeckParse::Parse(CurrentDeal())) return std::move(*cards);
    // GetDeal hands out only deals that parse; this is for a broken build of the first deal.
    return {};
}

// --- the game flow -----------------------------------------------------------------------

void GameDataManager::ShowBlock() {
    if (inputBlock_) inputBlock_(true, BlockLimit);
}

void GameDataManager::HideBlock() {
    if (inputBlock_) inputBlock_(false, 0);
}

bool GameDataManager::IsDailyPlaying() const {
    const DailyChallengeManager* daily = DailyChallenge();
    return daily != nullptr && daily->isPlaying;
}

std::string GameDataManager::LevelModel() const { return IsDailyPlaying() ? "Daily" : "Main"; }

// Called by the table when it is ready, through the callback each start hands over. It ends the
// block that ShowBlock began; if no callback comes, the block has only its time limit to end it.
void GameDataManager::OnTableReady(StartKind kind) {
    HideBlock();
    ShowUIRequested.Emit();
    switch (kind) {
        case StartKind::Continue:
            AnalyticsEvent::LevelStart.Send({"level_model", LevelModel(), "start_type",
                                             HasBoardSnapshot() ? "Continue" : "New", "card_set", CardSet(),
                                             "u_level", CurrentDataIndex});
            break;
        case StartKind::New:
            AnalyticsEvent::LevelStart.Send({"level_model", LevelModel(), "start_type", "New", "card_set", CardSet(),
                                             "u_level", CurrentDataIndex});
            break;
        case StartKind::Replay:
            AnalyticsEvent::LevelReplay.Send(
                {"level_model", LevelModel(), "card_set", CardSet(), "u_level", CurrentDataIndex});
            break;
    }
}

void GameDataManager::ContinueGame() {
    CountStarted();
    // The block goes up before the table is called. If the table answered at once, HideBlock would
    // otherwise run first and the block would then stay up until its limit.
    ShowBlock();
    if (table_ != nullptr)
        table_->StartGame([this] { OnTableReady(StartKind::Continue); }, false);
    else
        Engine::Log::Warning("[ModGame] No table to open the game on");
    CountersChanged.Emit();
    if (IsNeeShowGuide) {
        if (DailyChallengeManager* daily = DailyChallenge()) daily->isTodayShow = true;
        ShowWindow(GuideWindowId, "Guide", nullptr);
    }
}

void GameDataManager::StartNewGame(bool useGivenDeal, const std::vector<std::string>& deal, int dealIndex,
                                   bool afterWin) {
    CountStarted();
    const ConfigManager* config = Config();
    const int failMoveCount = config != nullptr ? config->FailMoveCount() : 50;
    // The loss is settled before ResetMatch, which sets Move to 0. The limit itself is still free:
    // with the fallback of 50, leaving after 50 moves costs nothing and after 51 counts as a loss.
    // Given deals and starts after a win are exempt.
    if (!useGivenDeal && !afterWin && Move > failMoveCount) {
        // The package weighs this game against the streaks as they stood while it was played.
        if (LevelManager* level = Level()) level->Package().OnGameEnd(false);
        WinStreak = 0;
        FailStreak = SavedCounter::Add(FailStreak, 1);
        // The abandoned game was dealt under CurrentOneCardSet; the settings may have moved on.
        if (Stats) Stats->ResetWinStreak(Mode, CurrentOneCardSet);
    }
    ShowBlock();
    // Must come before ResetMatch, which empties the deal this tests. When the deal is already
    // empty, no event is sent.
    if (!CurrentDeal().empty()) Dispatch(ClientEvent::NewGame, {useGivenDeal, afterWin});
    ResetMatch(true);
    if (useGivenDeal) {
        // Set after ResetMatch, which would wipe it. For the same reason the caller must not pass
        // CurrentData itself, as deal is only a reference. It should hold two strings, because
        // ToJson saves no deal of another size.
        CurrentData = deal;
        CurrentDataIndex = dealIndex;
    }
    // Fixes the draw setting for this game, so a later change of IsOneCardSet does not alter what
    // CardSet reports or which streak a loss resets.
    CurrentOneCardSet = IsOneCardSet;
    if (table_ != nullptr)
        table_->NewGame([this] { OnTableReady(StartKind::New); });
    else
        Engine::Log::Warning("[ModGame] No table to deal the new game on");
    CountersChanged.Emit();
    if (Client::Inst != nullptr && Client::Inst->Theme != nullptr) Client::Inst->Theme->RandomizeAutoThemes();
    ShowInterstitial("NewGame");
}

void GameDataManager::RestartGame() {
    CountStarted();
    ShowBlock();
    // Keeps the deal and playedDeal_, so OnDealt does not count a replay as another play.
    ResetMatch(false);
    if (table_ != nullptr)
        table_->RestartGame([this] { OnTableReady(StartKind::Replay); });
    else
        Engine::Log::Warning("[ModGame] No table to deal the game again on");
    CountersChanged.Emit();
    ShowInterstitial("RestartGame");
}

void GameDataManager::ShowInterstitial(const std::string& placement) {
    if (PlayerManager* player = Player(); player != nullptr && player->TryShowPraise(nullptr)) return;
    AdManager* ad = Ad();
    if (ad == nullptr || !ad->CanShowInter(placement, false)) return;
    // Whatever the interstitial's end, the player may be offered the removal (once a day, after
    // enough interstitials, when the shop sells it).
    ad->ShowInter(
        placement, nullptr,
        [](bool) {
            // The player is looked up again when the ad ends instead of being captured, because
            // the client may be gone by then.
            if (PlayerManager* player = Player()) player->OfferRemoveAds();
        },
        nullptr, false, true);
}

void GameDataManager::OnDealt() {
    if (!Stats) {
        Engine::Log::Warning("[ModGame] A deal before the statistics were loaded is not counted");
        return;
    }
    if (!playedDeal_.empty() && playedDeal_ == CurrentDeal()) return;
    playedDeal_ = CurrentDeal();
    Stats->AddPlay(Mode, IsOneCardSet);
}

// Quicker wins earn more: 128 seconds give 78.125, so 78 points, and anything well over 10000
// seconds gives 0. A time of 0 divides to infinity, which the finite test turns into 0.
int GameDataManager::WinTimeBonus(float seconds) {
    const float bonus = (1.0f / seconds) * 10000.0f;
    if (!std::isfinite(bonus)) return 0;
    return JNumberCast::Truncate<int32_t>(bonus);
}

void GameDataManager::OnGameWin() {
    // Added before the statistics are written, so the score they record includes the time bonus.
    AddScore(WinTimeBonus(Timer));
    if (Stats) {
        Stats->AddWin(Mode, IsOneCardSet);
        Stats->AddWinStreak(Mode, IsOneCardSet);
        Stats->SetBestMove(Mode, IsOneCardSet, Move);
        Stats->AddScore(Mode, IsOneCardSet, Score);
        Stats->SetBestTime(Mode, IsOneCardSet, Timer);
    }
    WinCount = SavedCounter::Add(WinCount, 1);

    DailyChallengeManager* daily = DailyChallenge();
    // Read once, before OnChallengeWin, so the analytics below do not depend on what that call
    // does to isPlaying.
    const bool dailyWin = daily != nullptr && daily->isPlaying;
    ClientEvent event = ClientEvent::GameWin;
    if (dailyWin) {
        daily->OnChallengeWin();
        event = ClientEvent::DailyChallengeWin;
    } else {
        // The package is told before the streaks change, as with a loss, so it weighs the game by
        // the streaks it was played under. A daily win skips both, though it still counts in
        // WinCount and the statistics.
        if (LevelManager* level = Level()) level->Package().OnGameEnd(true);
        WinStreak = SavedCounter::Add(WinStreak, 1);
        FailStreak = 0;
        HideTopRequested.Emit();
        auto msg = std::make_shared<Msg_Window_GameWin>();
        msg->BtnInfo = GameUtil::Localize("NEW GAME");
        // Runs later, from the window, and captures this, so the module must outlive the window.
        // The true marks a start after a win, which cannot count as an abandoned game.
        msg->OnNext = [this] { StartNewGame(false, {}, -1, true); };
        ShowWindow(GameWinWindowId, "GameWin", msg);
    }
    Dispatch(event, {int32_t{UseHintTimes}});
    // The time is rounded to the nearest second, with halves going to the even one in the default
    // rounding mode: 90.5 is sent as 90 and 91.5 as 92.
    AnalyticsEvent::LevelSuccess.Send({"level_model", dailyWin ? "Daily" : "Main", "card_set", CardSet(), "u_level",
                                       CurrentDataIndex, "u_time",
                                       JNumberCast::Truncate<int32_t>(std::nearbyint(static_cast<double>(Timer)))});
    // Stays below the event and the analytics, which still need the hint count, the time and the
    // deal index of the game just won.
    ResetMatch(true);
    HideUIRequested.Emit();
    // Exactly at the limit: later wins must not start the tracking again.
    if (TaskManager* task = Task(); task != nullptr && WinCount == TaskManager::UnlockWinCount()) task->StartTracking();
}
