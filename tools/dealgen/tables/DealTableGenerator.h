#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/dealgen/solver/KlondikeSolver.h"
#include "tools/dealgen/solver/PlayoutGrader.h"
#include "tools/dealgen/tables/DealRecord.h"

namespace DealGen {

// Fills a deal table from consecutive seeds: each seed's shuffle is kept when the solver
// proves it within the budget, and the first `Count` kept deals make the table, so a shorter
// run yields exactly the head of a longer one. Threads share out the seeds; which thread took
// a seed never shows in the result.
class DealTableGenerator {
public:
    static constexpr uint64_t OneCardFirstSeed = 1;
    static constexpr uint64_t ThreeCardFirstSeed = 1000001;

    struct Options {
        int Count = 500;
        uint64_t Budget = KlondikeSolver::DefaultBudget;
        int Playouts = PlayoutGrader::DefaultPlayouts;
        int Threads = 8;
    };

    struct Table {
        std::vector<DealRecord> Records;
        int SeedsTried = 0;  // seeds up to the last one kept
    };

    explicit DealTableGenerator(const Options& options) : options(options) {}

    Table Build(int drawCount, uint64_t firstSeed) const;
    // A proof and grading of one deal; nothing when the solver finds no win within the budget.
    std::optional<DealRecord> Prove(const Deal& deal, uint64_t seed, int drawCount, KlondikeSolver& solver) const;

private:
    Options options;
};

}  // namespace DealGen
