// Hint search, tap targets and a whole random game, each as time per call, reported as a ratio
// to copying the model of a table (BoardState) in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/util/Random.h"
#include "rules/CardLink.h"
#include "rules/HeadlessTable.h"

namespace {

// Walks the card list under each root (stock, container, foundations, tableau) and keeps the open
// ones. The pointers lead to the table's own cards, and both callers take only the Id from them.
std::vector<CardLink*> FaceUpCards(const HeadlessTable& t) {
    std::vector<CardLink*> cards;
    std::vector<CardLink*> roots{t.StockStack(), t.ContainerStack()};
    for (CardLink* f : t.FoundationStacks()) roots.push_back(f);
    for (CardLink* c : t.TableuStacks()) roots.push_back(c);
    for (CardLink* root : roots) {
        for (CardLink* v : root->GetChildCardsList()) {
            if (v->IsOppened) cards.push_back(v);
        }
    }
    return cards;
}

// Plays a seeded game: a hint's move when there is one, else a draw or recycle, else a tap on a
// random face-up card. Answers the number of actions made.
int PlayRandomGame(uint64_t seed, int maxActions) {
    // The shared generator is seeded before the deal is built, while the player's choices come
    // from a separate engine, so choosing takes no numbers from Random.
    Random::Seed(seed);
    std::mt19937 player(static_cast<uint32_t>(seed));
    HeadlessTable table(BoardState().GetInitialCards(), ScoringMode::Standard, 1);
    int actions = 0;
    for (; actions < maxActions && !table.Game().IsWon(); ++actions) {
        // About one action in four tries a tap first. A refused tap, or a table with no open card,
        // falls through to the hint within the same action.
        if (player() % 4 == 0) {
            std::vector<CardLink*> cards = FaceUpCards(table);
            if (!cards.empty() && table.Tap(cards[player() % cards.size()]->Id)) continue;
        }
        std::vector<MoveStep> hint = table.Hint();
        // Only the first step of the hint is played, and only if it is a move. Any other kind, or
        // a refused drop, goes on to the draw.
        if (!hint.empty() && hint[0].Kind == MoveStepKind::Move && table.Drop(hint[0].CardId, hint[0].TargetId)) continue;
        // With neither a draw nor a recycle possible the game is stuck; the break skips the
        // increment, so this attempt is not counted.
        if (!table.Draw() && !table.Recycle()) break;
    }
    return actions;
}

// Mid-game positions: each seeded deal played for a number of actions.
struct Positions {
    std::vector<std::unique_ptr<HeadlessTable>> tables;
    Positions() {
        for (uint64_t seed = 1; seed <= 16; ++seed) {
            Random::Seed(seed);
            std::mt19937 player(static_cast<uint32_t>(seed));
            auto table = std::make_unique<HeadlessTable>(BoardState().GetInitialCards());
            // Spreads the tables over four depths: seed 1 plays 10 actions, seed 2 plays 20, seed
            // 3 plays 30 and seed 4 none, so 16 seeds give four tables of each.
            int actions = static_cast<int>(seed % 4) * 10;
            for (int i = 0; i < actions; ++i) {
                std::vector<MoveStep> hint = table->Hint();
                if (!hint.empty() && hint[0].Kind == MoveStepKind::Move) {
                    table->Drop(hint[0].CardId, hint[0].TargetId);
                } else if (!table->Draw()) {
                    table->Recycle();
                }
            }
            tables.push_back(std::move(table));
        }
    }
};

Positions& SharedPositions() {
    // Built on the first call and kept until the process ends, so the benchmarks share the same
    // positions and the raw table pointers held by GetTargets stay valid.
    static Positions positions;
    return positions;
}

void CopyBoard(benchmark::State& state) {
    auto& tables = SharedPositions().tables;
    size_t i = 0;
    for (auto _ : state) {
        BoardState copy = tables[i++ % tables.size()]->Game().Board();
        benchmark::DoNotOptimize(copy);
    }
}

void FindHint(benchmark::State& state) {
    auto& tables = SharedPositions().tables;
    size_t i = 0;
    for (auto _ : state) {
        std::vector<MoveStep> hint = tables[i++ % tables.size()]->Hint();
        benchmark::DoNotOptimize(hint);
    }
}

void GetTargets(benchmark::State& state) {
    // The table and card pairs are gathered before the timed loop, so the walk over the cards is
    // not part of the measured time.
    std::vector<std::pair<HeadlessTable*, int>> calls;
    for (auto& t : SharedPositions().tables) {
        for (CardLink* card : FaceUpCards(*t)) calls.emplace_back(t.get(), card->Id);
    }
    size_t i = 0;
    for (auto _ : state) {
        auto [table, card] = calls[i++ % calls.size()];
        std::vector<int> targets = table->Game().Rules().GetTargets(card);
        benchmark::DoNotOptimize(targets);
    }
}

void RandomGame(benchmark::State& state) {
    // Each call of this function starts again at seed 100 and every iteration plays the next seed,
    // so the time is an average over different deals.
    uint64_t seed = 100;
    int64_t actions = 0;
    for (auto _ : state) actions += PlayRandomGame(seed++, 400);
    state.counters["actions/game"] = benchmark::Counter(static_cast<double>(actions) / static_cast<double>(state.iterations()));
}

// Keeps every run's time per iteration, so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerCall;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                // The adjusted time is in the run's own unit, so 2.5 microseconds are stored as
                // 2500. Every other unit counts as nanoseconds, which fits the benchmarks
                // registered below; one registered in milliseconds would need its own factor here.
                nsPerCall[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                                  (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(CopyBoard);
BENCHMARK(FindHint);
BENCHMARK(GetTargets);
BENCHMARK(RandomGame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ref = reporter.nsPerCall.find("CopyBoard");
    // If a filter leaves CopyBoard out there is nothing to divide by, and the ratio table is not
    // printed.
    if (ref != reporter.nsPerCall.end() && ref->second > 0) {
        std::printf("\nper call, as a multiple of copying a board (%.1f ns):\n", ref->second);
        for (const auto& [name, ns] : reporter.nsPerCall) {
            std::printf("  %-12s %10.1f ns  %8.2fx\n", name.c_str(), ns, ns / ref->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
