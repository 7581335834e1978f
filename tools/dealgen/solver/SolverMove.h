#pragma once

#include <cstdint>

namespace DealGen {

// One move of the solver's compact model. A stock move names any stock card the player can
// bring to the waste top by drawing and recycling; the draws it takes are spelt out only when
// the line is written as a solution.
struct SolverMove {
    enum class Kind : uint8_t { ColumnToFoundation, ColumnToColumn, StockToFoundation, StockToColumn, FoundationToColumn };
    Kind Type = Kind::ColumnToFoundation;
    uint8_t From = 0;   // source column, stock index, or foundation suit
    uint8_t Start = 0;  // ColumnToColumn: index in the source column of the run's first card
    uint8_t To = 0;     // target column

    bool operator==(const SolverMove&) const = default;
};

}  // namespace DealGen
