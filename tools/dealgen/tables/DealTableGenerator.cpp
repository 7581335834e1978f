/*
 * Deals consecutive seeds in batches, has a pool of threads try to prove each one, and gathers the
 * proven deals in seed order until the table is full. Prove does the work for a single deal: it
 * solves first and runs the playouts only for a win.
 */
#include "tools/dealgen/tables/DealTableGenerator.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace DealGen {

std::optional<DealRecord> DealTableGenerator::Prove(const Deal& deal, uint64_t seed, int drawCount, KlondikeSolver& solver) const {
    SolveResult result = solver.Solve(deal, drawCount);
    if (!result.Won()) return std::nullopt;
    DealRecord record;
    record.Seed = seed;
    record.Cards = deal;
    record.Nodes = result.Nodes;
    record.Steps = std::move(result.Steps);
    // The playouts draw from their own stream, so the grading of a deal never depends on
    // which other deals were graded before it.
    const PlayoutGrader grader(options.Playouts);
    const PlayoutGrader::Summary summary = grader.Grade(deal, drawCount, seed * 0x9E3779B97F4A7C15ull + drawCount);
    record.Playouts = grader.Playouts();
    record.PlayoutWins = summary.Wins;
    record.PlayoutCards = summary.Cards;
    return record;
}

DealTableGenerator::Table DealTableGenerator::Build(int drawCount, uint64_t firstSeed) const {
    Table table;
    const size_t wanted = static_cast<size_t>(std::max(options.Count, 0));
    const int threads = std::max(options.Threads, 1);
    std::vector<std::unique_ptr<KlondikeSolver>> solvers;
    // One solver per thread, kept across batches, so no two threads use the same one at once.
    for (int t = 0; t < threads; ++t) solvers.push_back(std::make_unique<KlondikeSolver>(options.Budget));

    uint64_t nextSeed = firstSeed;
    while (table.Records.size() < wanted) {
        // A batch a little larger than what is missing, since some seeds will not be proven.
        const size_t missing = wanted - table.Records.size();
        // With 500 missing this tries 633 seeds; with 1 missing it still tries 9.
        const size_t batch = missing + missing / 4 + 8;
        std::vector<std::optional<DealRecord>> results(batch);
        std::atomic<size_t> next{0};
        auto work = [&](KlondikeSolver& solver) {
            // Each index goes to exactly one thread, which writes only its own slot of `results`,
            // so the slots need no lock.
            for (size_t i; (i = next.fetch_add(1)) < batch;) {
                const uint64_t seed = nextSeed + i;
                results[i] = Prove(Deal::Shuffled(seed), seed, drawCount, solver);
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work, std::ref(*solvers[t]));
        work(*solvers[0]);
        for (std::thread& thread : pool) thread.join();

        // Runs after every thread has joined. Proofs beyond the wanted count are dropped, and ids
        // follow seed order whichever thread finished first.
        for (size_t i = 0; i < batch && table.Records.size() < wanted; ++i) {
            if (!results[i]) continue;
            results[i]->Id = static_cast<int>(table.Records.size());
            table.Records.push_back(std::move(*results[i]));
            table.SeedsTried = static_cast<int>(nextSeed + i - firstSeed + 1);
        }
        nextSeed += batch;
    }
    return table;
}

}  // namespace DealGen
