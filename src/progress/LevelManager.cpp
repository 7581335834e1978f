/*
 * Finds deals by index in the data tables and keeps the player's grade, package and recent deals.
 * InitData loads the difficulties and InitInfo the saved state; InitEnd relies on that state to
 * recognise a new player. GetLevelConfig wraps FindLevelConfig and puts the first deal in place of
 * one that is missing or cannot be dealt. AddGradeExp moves the grade as points cross the limits
 * of its band, and the recent deals form a bounded list, oldest first, that ToJson saves with the
 * rest.
 */
#include "progress/LevelManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "client/Client.h"
#include "client/DataBase.h"
#include "client/OneCardData.h"
#include "client/ThreeCardData.h"
#include "engine/core/Log.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/GameDataManager.h"
#include "progress/SavedCounter.h"
#include "rules/DeckParse.h"

namespace {

const char* DealTable(bool drawOne) { return drawOne ? "OneCardData" : "ThreeCardData"; }

}  // namespace

LevelManager::LevelManager() : ClientModule("ModLevel") {}

// A database set in dataBase_ wins over the client's. The result can be null or not yet open, so
// callers check both.
DataBase* LevelManager::Tables() const {
    if (dataBase_ != nullptr) return dataBase_;
    return Client::Inst != nullptr ? &Client::Inst->Data() : nullptr;
}

void LevelManager::InitData(Done done) {
    // Cleared first, so a run without open tables leaves no difficulties from an earlier one.
    difficulties_.clear();
    if (DataBase* tables = Tables(); tables != nullptr && tables->IsOpen())
        difficulties_ = tables->All<LevelDifficulty>();
    else
        Engine::Log::Warning("[ModLevel] No data tables: every deal is the first deal");
    // Deals without a row are never taken for a difficulty; the search falls back to any deal.
    if (difficulties_.size() < static_cast<size_t>(DealCount))
        Engine::Log::Warning("[ModLevel] The difficulty table has " + std::to_string(difficulties_.size()) +
                             " rows for " + std::to_string(DealCount) + " deals");
    ClientModule::InitData(std::move(done));
}

void LevelManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    // Without saved data an empty object is read instead, so every field gets its default through
    // the same code.
    const JObjectPtr info = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    package_.Read(*info->OptObject("PackageInfo"));

    const int grade = info->OptInt("LevelGrade", static_cast<int>(LevelGrade::None));
    // Checked before the cast, because AddGradeExp has cases only for these five grades. A saved 7
    // makes the player ungraded, while the points read below are kept.
    if (grade < static_cast<int>(LevelGrade::None) || grade > static_cast<int>(LevelGrade::VeryHard)) {
        Engine::Log::Warning("[ModLevel] Saved grade " + std::to_string(grade) + " is no grade; the player is ungraded");
        grade_ = LevelGrade::None;
    } else {
        grade_ = static_cast<LevelGrade>(grade);
    }
    gradeExp_ = info->OptInt("LevelGradeExp", 0);

    recentLevelIds_.clear();
    bool dropped = false;
    const JArrayPtr recent = info->OptArray("RecentLevelIds");
    for (const JTokenPtr& item : *recent) {
        const std::optional<int32_t> index = item->IsNumber() ? item->GetInt() : std::nullopt;
        if (index)
            recentLevelIds_.push_back(*index);
        else
            dropped = true;
    }
    if (dropped) Engine::Log::Warning("[ModLevel] Recent deals that are no numbers are dropped");
    // New deals are appended at the end, so the surplus is cut from the front: with three entries
    // too many, the first three go and the newest stay.
    if (recentLevelIds_.size() > static_cast<size_t>(RecentCount))
        recentLevelIds_.erase(recentLevelIds_.begin(), recentLevelIds_.end() - RecentCount);

    ClientModule::InitInfo(allModInfo, std::move(done));
}

// Needs the grade and package that InitInfo read. A package whose LevelCount is already set is
// left alone, so restarting does not change a first package in progress.
void LevelManager::InitEnd() {
    // A new player's first package places them with ten games.
    if (grade_ == LevelGrade::None && package_.LevelCount == 0) package_.LevelCount = 10;
    ClientModule::InitEnd();
}

std::shared_ptr<JObject> LevelManager::ToJson() {
    auto json = JObject::New();
    json->Set("PackageInfo", package_.ToJson());
    json->Set("LevelGrade", static_cast<int>(grade_));
    json->Set("LevelGradeExp", gradeExp_);
    auto recent = JArray::New();
    // Written in list order, oldest first, which the trimming in InitInfo depends on.
    for (int index : recentLevelIds_) recent->Add(index);
    json->Set("RecentLevelIds", recent);
    return json;
}

std::optional<std::string> LevelManager::FindLevelConfig(int index, bool drawOne) {
    std::optional<std::string> config;
    if (DataBase* tables = Tables(); tables != nullptr && tables->IsOpen()) {
        if (drawOne) {
            if (auto row = tables->ById<OneCardData>(index)) config = std::move(row->LevelConfig);
        } else {
            if (auto row = tables->ById<ThreeCardData>(index)) config = std::move(row->LevelConfig);
        }
    }
    if (!config) {
        Engine::Log::Warning("[ModLevel] No deal " + std::to_string(index) + " in " + DealTable(drawOne));
        return std::nullopt;
    }
    // Parsed only as a test: the result is thrown away and the text returned, so a caller still
    // has to parse it but knows that it can.
    if (!DeckParse::Parse(*config)) {
        Engine::Log::Warning("[ModLevel] Deal " + std::to_string(index) + " of " + DealTable(drawOne) +
                             " cannot be dealt");
        return std::nullopt;
    }
    return config;
}

std::string LevelManager::GetLevelConfig(int index, bool drawOne) {
    if (auto config = FindLevelConfig(index, drawOne)) return std::move(*config);
    Engine::Log::Warning("[ModLevel] The first deal stands in for deal " + std::to_string(index));
    return std::string(GameDataManager::FirstDeal);
}

void LevelManager::AddGradeExp(int delta) {
    // An ungraded player only accumulates, so a saved total may sit anywhere in the int range.
    gradeExp_ = SavedCounter::Add(gradeExp_, delta);
    // One call asks for at most one step, however large the delta, and points beyond the limit are
    // not carried over. Easy at 48 plus 5 is 53, above 50, so SetGrade gets Normal with 10;
    // exactly 50 would stay Easy. The lowest and highest grades have no neighbour on one side and
    // hold the points at 0 and 150 instead.
    switch (grade_) {
        case LevelGrade::None: break;
        case LevelGrade::Easy:
            if (gradeExp_ < 0)
                gradeExp_ = 0;
            else if (gradeExp_ > 50)
                SetGrade(LevelGrade::Normal, 10);
            break;
        case LevelGrade::Normal:
            // The entry values lie well inside the neighbouring band, so a small swing does not
            // flip the grade back at once: Normal at 10 minus 15 is -5, which asks for Easy with
            // 40, and it then takes more than 10 points to rise again.
            if (gradeExp_ < 0)
                SetGrade(LevelGrade::Easy, 40);
            else if (gradeExp_ > 70)
                SetGrade(LevelGrade::Hard, 10);
            break;
        case LevelGrade::Hard:
            if (gradeExp_ < 0)
                SetGrade(LevelGrade::Normal, 60);
            else if (gradeExp_ > 100)
                SetGrade(LevelGrade::VeryHard, 10);
            break;
        case LevelGrade::VeryHard:
            if (gradeExp_ < 0)
                SetGrade(LevelGrade::Hard, 90);
            else if (gradeExp_ > 150)
                gradeExp_ = 150;
            break;
    }
}

std::optional<int> LevelManager::Difficulty(int index, bool drawOne) const {
    // Rows are addressed by position, so row i must describe deal i. A deal beyond the table has
    // no difficulty, which is not the same as a difficulty of 0.
    if (index < 0 || static_cast<size_t>(index) >= difficulties_.size()) return std::nullopt;
    const LevelDifficulty& row = difficulties_[static_cast<size_t>(index)];
    return drawOne ? row.OneDifficulty : row.ThreeDifficulty;
}

bool LevelManager::IsRecent(int index) const {
    return std::find(recentLevelIds_.begin(), recentLevelIds_.end(), index) != recentLevelIds_.end();
}

void LevelManager::AddRecent(int index) {
    // Repeats are not filtered out: a deal played twice takes two places and pushes older ones out
    // sooner.
    recentLevelIds_.push_back(index);
    while (recentLevelIds_.size() > static_cast<size_t>(RecentCount)) recentLevelIds_.erase(recentLevelIds_.begin());
}
