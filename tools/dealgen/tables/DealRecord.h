#pragma once

#include <cstdint>

#include "tools/dealgen/solver/Deal.h"
#include "tools/dealgen/solver/Solution.h"

namespace DealGen {

// One proven deal of a table with what its grading used.
struct DealRecord {
    int Id = 0;
    uint64_t Seed = 0;
    Deal Cards;
    uint64_t Nodes = 0;  // tables the solver expanded before it found the win
    Solution Steps;
    int Playouts = 0;
    int PlayoutWins = 0;
    int PlayoutCards = 0;  // foundation cards at the end, summed over the playouts

    int Actions() const { return static_cast<int>(Steps.Steps.size()); }
    int Recycles() const { return Steps.RecycleCount(); }
};

}  // namespace DealGen
