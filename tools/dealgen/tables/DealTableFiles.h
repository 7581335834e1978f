#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dealgen/tables/DealRecord.h"

namespace DealGen {

// The text forms of the generated tables: tab-separated, a header line of column names, one
// row per line ending in "\n".
//   OneCardData.tsv, ThreeCardData.tsv   Id, LevelConfig
//   LevelDifficulty.tsv                  Id, OneDifficulty, ThreeDifficulty
//   deals/OneCard.solutions.tsv and deals/ThreeCard.solutions.tsv
//       Id, Seed, Nodes, Playouts, PlayoutWins, PlayoutCards, Actions, Recycles, Solution
//   deals/FirstDeal.solutions.tsv        Draw, Nodes, Actions, Recycles, Solution, LevelConfig
class DealTableFiles {
public:
    static constexpr std::string_view OneCardTable = "OneCardData.tsv";
    static constexpr std::string_view ThreeCardTable = "ThreeCardData.tsv";
    static constexpr std::string_view DifficultyTable = "LevelDifficulty.tsv";
    static constexpr std::string_view OneCardSolutions = "deals/OneCard.solutions.tsv";
    static constexpr std::string_view ThreeCardSolutions = "deals/ThreeCard.solutions.tsv";
    static constexpr std::string_view FirstDealSolutions = "deals/FirstDeal.solutions.tsv";

    static std::string DealTableText(const std::vector<DealRecord>& records);
    static std::string SolutionsText(const std::vector<DealRecord>& records);
    static std::string DifficultyText(const std::vector<int>& one, const std::vector<int>& three);
    // `first[0]` the draw-one proof of the built-in first deal, `first[1]` the draw-three one.
    static std::string FirstDealText(const DealRecord (&first)[2]);

    // A solutions file read back, each deal dealt again from its seed; nothing when any line
    // is malformed.
    static std::optional<std::vector<DealRecord>> ParseSolutions(std::string_view text);
    // The built-in first deal's proofs as (draw count, record) pairs; nothing when malformed.
    static std::optional<std::vector<std::pair<int, DealRecord>>> ParseFirstDeal(std::string_view text);

    // Writes every file under `folder` (assets/data); false when one of them failed.
    static bool WriteAll(const std::filesystem::path& folder, const std::vector<DealRecord>& one,
                         const std::vector<DealRecord>& three, const DealRecord (&first)[2]);
};

}  // namespace DealGen
