#pragma once

#include <cstdint>
#include <vector>

#include "tools/dealgen/solver/Deal.h"
#include "tools/dealgen/solver/SolveResult.h"
#include "tools/dealgen/solver/SolverPosition.h"

namespace DealGen {

// Depth-first search for a win over the compact model, with a table of tables already seen
// and a budget of expanded tables. Its rules are the game's: draw one or three with unlimited
// recycles, a king or a king-led run to an empty column, any face-up run may move, the top of a
// foundation may come back to a column, one card at a time to a foundation.
// A deal that one order of moves gets lost in is often quick in another, so half the budget
// goes to trying the columns first and, when that runs out, the rest to trying the stock first.
// One solver serves one thread; it keeps its buffers between deals.
class KlondikeSolver {
public:
    static constexpr uint64_t DefaultBudget = 200000;

    enum class MoveOrder { ColumnsFirst, StockFirst };

    explicit KlondikeSolver(uint64_t nodeBudget = DefaultBudget);

    SolveResult Solve(const Deal& deal, int drawCount);

    // The solver's moves in the order tried at a table (forced foundation moves aside).
    static void GenerateMoves(const SolverPosition& position, MoveOrder order, std::vector<SolverMove>& out);
    // Plays a line from the deal and writes it as player actions: the draws and recycles a
    // stock move takes, and the card or pile id each card is dropped on.
    static Solution Expand(const Deal& deal, int drawCount, const std::vector<SolverMove>& line);

private:
    struct Frame {
        SolverPosition Position;
        uint32_t MoveBegin;
        uint32_t MoveEnd;
        uint32_t Next;
        uint32_t LineSize;
    };

    SolveResult Search(const Deal& deal, int drawCount, MoveOrder order, uint64_t nodeBudget);
    bool Remember(uint64_t key);
    static void PlayForcedMoves(SolverPosition& position, std::vector<SolverMove>& line);

    uint64_t budget;
    std::vector<uint64_t> seen;
    uint64_t seenMask = 0;
    std::vector<Frame> frames;
    std::vector<SolverMove> moves;
};

}  // namespace DealGen
