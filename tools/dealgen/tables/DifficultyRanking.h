#pragma once

#include <vector>

#include "tools/dealgen/tables/DealRecord.h"

namespace DealGen {

// Rates the deals of one table 1 to 10 by tenths of a hardness order, so every rating holds
// the same share of the table. Hardness weighs, as ranks within the table: how often the
// sighted-only playouts lose (4), how far short of the foundations they end (3), the winning
// line's length in actions (2) and its recycles (1). Ties go to the lower id as the easier.
class DifficultyRanking {
public:
    static constexpr int Levels = 10;

    // Ratings in the order of `records`.
    static std::vector<int> Rate(const std::vector<DealRecord>& records);
};

}  // namespace DealGen
