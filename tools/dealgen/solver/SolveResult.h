#pragma once

#include <cstdint>
#include <vector>

#include "tools/dealgen/solver/Solution.h"
#include "tools/dealgen/solver/SolverMove.h"

namespace DealGen {

struct SolveResult {
    enum class Outcome {
        Won,         // Steps wins the deal
        NoWinFound,  // the whole (pruned) search ended without a win
        OverBudget,  // the node budget ran out first
    };
    Outcome Result = Outcome::NoWinFound;
    uint64_t Nodes = 0;
    std::vector<SolverMove> Line;  // the winning line in the solver's own moves
    Solution Steps;                // the same line as player actions

    bool Won() const { return Result == Outcome::Won; }
};

}  // namespace DealGen
