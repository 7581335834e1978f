// The deal generator's solver on fresh seeded deals (seeds the shipped tables never use):
// deals proven per second and the share proven within the budget, per draw mode. The
// reference in the same run is the grader's sighted-only playouts over the same deals, so
// "vs_playouts" reads as how many 16-playout gradings one proof costs.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/dealgen/solver/KlondikeSolver.h"
#include "tools/dealgen/solver/PlayoutGrader.h"

using namespace DealGen;

namespace {

constexpr int DealsPerRun = 200;

uint64_t FirstFreshSeed(int drawCount) { return drawCount == 1 ? 5000001 : 6000001; }

double ReferenceSeconds(int drawCount) {
    const PlayoutGrader grader(16);
    const auto start = std::chrono::steady_clock::now();
    int cards = 0;
    for (int i = 0; i < DealsPerRun; ++i) {
        const uint64_t seed = FirstFreshSeed(drawCount) + i;
        cards += grader.Grade(Deal::Shuffled(seed), drawCount, seed).Cards;
    }
    benchmark::DoNotOptimize(cards);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ProveFreshDeals(benchmark::State& state) {
    const int drawCount = static_cast<int>(state.range(0));
    KlondikeSolver solver;
    int64_t deals = 0, proven = 0;
    uint64_t nodes = 0;
    double solveSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < DealsPerRun; ++i) {
            const SolveResult result = solver.Solve(Deal::Shuffled(FirstFreshSeed(drawCount) + i), drawCount);
            proven += result.Won();
            nodes += result.Nodes;
            ++deals;
        }
        solveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double reference = ReferenceSeconds(drawCount) * static_cast<double>(state.iterations());
    state.counters["deals_per_second"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
    state.counters["proven_share"] = static_cast<double>(proven) / static_cast<double>(deals);
    state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["vs_playouts"] = reference > 0 ? solveSeconds / reference : 0;
}

}  // namespace

BENCHMARK(ProveFreshDeals)->ArgName("draw")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
