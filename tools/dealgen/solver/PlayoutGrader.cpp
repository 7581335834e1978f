/*
 * Estimates how a deal plays by running many random greedy games and adding up their results.
 * Grade passes one random stream through all its playouts, and PlayOut takes a random move among
 * those PreferredMoves returns, drawing or recycling when there are none. It works on the solver's
 * SolverPosition and SolverMove, but uses only the waste top of the stock and never takes a
 * foundation card back.
 */
#include "tools/dealgen/solver/PlayoutGrader.h"

#include <vector>

#include "tools/dealgen/solver/CardCode.h"
#include "tools/dealgen/solver/SolverPosition.h"

namespace DealGen {

namespace {

using Kind = SolverMove::Kind;

int FirstEmptyColumn(const SolverPosition& p) {
    for (int c = 0; c < SolverPosition::ColumnCount; ++c)
        if (p.Tableau[c].Size == 0) return c;
    return -1;
}

// Only the first empty column accepts a king, so several empty columns do not make that move more
// likely in the random pick.
bool FitsColumn(const SolverPosition& p, int card, int column, int empty) {
    const auto& to = p.Tableau[column];
    return to.Size == 0 ? column == empty && CardCode::Rank(card) == CardCode::King : CardCode::Stacks(card, to.Top());
}

// The moves of the first kind that has any, in the player's order of preference.
void PreferredMoves(const SolverPosition& p, std::vector<SolverMove>& out) {
    out.clear();
    const int empty = FirstEmptyColumn(p);
    // Card ids start at 1, so -1 can stand for an empty waste and the tests below ask for waste >
    // 0.
    const int waste = p.Drawn > 0 ? p.Stock[p.Drawn - 1] : -1;

    for (int c = 0; c < SolverPosition::ColumnCount; ++c)
        if (p.Tableau[c].Size > 0 && p.CanFound(p.Tableau[c].Top()))
            out.push_back({Kind::ColumnToFoundation, static_cast<uint8_t>(c)});
    if (waste > 0 && p.CanFound(waste)) out.push_back({Kind::StockToFoundation, static_cast<uint8_t>(p.Drawn - 1)});
    // Each group returns as soon as it has a move, so the random choice is never between groups.
    if (!out.empty()) return;

    for (int c = 0; c < SolverPosition::ColumnCount; ++c) {
        const auto& from = p.Tableau[c];
        if (from.Hidden == 0 || from.Size == from.Hidden) continue;
        for (int t = 0; t < SolverPosition::ColumnCount; ++t)
            if (t != c && FitsColumn(p, from.Cards[from.Hidden], t, empty))
                out.push_back({Kind::ColumnToColumn, static_cast<uint8_t>(c), from.Hidden, static_cast<uint8_t>(t)});
    }
    if (!out.empty()) return;

    if (waste > 0)
        for (int t = 0; t < SolverPosition::ColumnCount; ++t)
            if (FitsColumn(p, waste, t, empty))
                out.push_back({Kind::StockToColumn, static_cast<uint8_t>(p.Drawn - 1), 0, static_cast<uint8_t>(t)});
    if (!out.empty()) return;

    for (int c = 0; c < SolverPosition::ColumnCount; ++c) {
        const auto& from = p.Tableau[c];
        // Starts one past the run's first card, so there is always a face-up card beneath that can
        // go up once the rest has moved. That foundation move then leads the next choice, which
        // keeps a run from being shifted to and fro.
        for (int i = from.Hidden + 1; i < from.Size; ++i) {
            if (!p.CanFound(from.Cards[i - 1])) continue;
            for (int t = 0; t < SolverPosition::ColumnCount; ++t)
                if (t != c && p.Tableau[t].Size > 0 && CardCode::Stacks(from.Cards[i], p.Tableau[t].Top()))
                    out.push_back({Kind::ColumnToColumn, static_cast<uint8_t>(c), static_cast<uint8_t>(i), static_cast<uint8_t>(t)});
        }
    }
}

}  // namespace

PlayoutGrader::Summary PlayoutGrader::Grade(const Deal& deal, int drawCount, uint64_t seed) const {
    // Since the playouts share one stream, a larger playout count with the same seed begins with
    // the same games.
    DealRandom random(seed);
    Summary summary;
    for (int k = 0; k < playouts; ++k) {
        const int cards = PlayOut(deal, drawCount, random);
        summary.Wins += cards == 52;
        summary.Cards += cards;
    }
    return summary;
}

int PlayoutGrader::PlayOut(const Deal& deal, int drawCount, DealRandom& random) {
    SolverPosition p(deal, drawCount);
    std::vector<SolverMove> options;
    options.reserve(64);
    bool progressThisPass = false;
    // Every move but a draw or recycle takes a card out of the stock, up a foundation or turns
    // a card, so a pass without one means the player is stuck.
    for (;;) {
        if (p.IsWon()) return 52;
        PreferredMoves(p, options);
        if (!options.empty()) {
            p.Apply(options[random.Below(static_cast<uint32_t>(options.size()))]);
            progressThisPass = true;
            continue;
        }
        if (p.Drawn < p.StockSize) {
            // The last draw may be short: with 10 stock cards and 9 drawn, draw-three stops at 10.
            p.Drawn = static_cast<uint8_t>(p.Drawn + p.DrawCount < p.StockSize ? p.Drawn + p.DrawCount : p.StockSize);
            continue;
        }
        // A pass without a move leaves the stock and the table as they were, so another would show
        // the same cards. One move anywhere in the pass earns a further pass.
        if (p.StockSize == 0 || !progressThisPass) return p.FoundationTotal;
        p.Drawn = 0;
        progressThisPass = false;
    }
}

}  // namespace DealGen
