#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ClientModule.h"
#include "client/LevelDifficulty.h"
#include "progress/LevelGrade.h"
#include "progress/LevelPackage.h"

class DataBase;

// Deals and levels: the player's grade with its experience, the package that measures the
// player, and the deals played recently. Ordinary games draw their deal from the two preset
// tables by the difficulty the grade asks for.
class LevelManager : public ClientModule {
public:
    // Preset deals per draw setting, indexes 0 to 499.
    static constexpr int DealCount = 500;
    static constexpr int RecentCount = 20;

    LevelManager();

    // The game's data tables; the difficulty table is read from it in InitData and the deals
    // one row at a time. Without one the client's own tables are read.
    void SetDataBase(DataBase* dataBase) { dataBase_ = dataBase; }

    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void InitEnd() override;
    std::shared_ptr<JObject> ToJson() override;

    // The deal string of deal index for that draw setting; the built-in first deal (logged)
    // when the row is missing or cannot be dealt.
    std::string GetLevelConfig(int index, bool drawOne);
    // The same without the stand-in: nothing (logged) for a missing or broken row.
    std::optional<std::string> FindLevelConfig(int index, bool drawOne);

    void AddGradeExp(int delta);

    LevelGrade Grade() const { return grade_; }
    int GradeExp() const { return gradeExp_; }
    LevelPackage& Package() { return package_; }
    const LevelPackage& Package() const { return package_; }
    // Oldest first.
    const std::vector<int>& RecentLevelIds() const { return recentLevelIds_; }
    const std::vector<LevelDifficulty>& Difficulties() const { return difficulties_; }
    // The difficulty of deal index for that draw setting; nothing when the table has no row at
    // that position.
    std::optional<int> Difficulty(int index, bool drawOne) const;

private:
    friend class LevelPackage;

    void SetGrade(LevelGrade grade, int exp) {
        grade_ = grade;
        gradeExp_ = exp;
    }
    bool IsRecent(int index) const;
    void AddRecent(int index);

    DataBase* Tables() const;

    DataBase* dataBase_ = nullptr;
    std::vector<LevelDifficulty> difficulties_;
    LevelPackage package_{*this};
    LevelGrade grade_ = LevelGrade::None;
    int gradeExp_ = 0;
    std::vector<int> recentLevelIds_;
};
