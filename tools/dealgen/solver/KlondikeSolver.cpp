/*
 * Searches a deal for a win and writes the winning line as player actions. Solve runs Search with
 * one move order and, if that runs out of budget, with the other. Search keeps its own stack of
 * frames: it takes the next move of the top frame, applies it to a copy of the position, plays the
 * forced moves, and goes deeper only if Remember has not met the resulting key. On a win, Expand
 * replays the line from the deal, because draws, recycles and drop targets are not part of a
 * SolverMove.
 */
#include "tools/dealgen/solver/KlondikeSolver.h"

#include <cstring>

#include "tools/dealgen/solver/CardCode.h"

namespace DealGen {

namespace {

using Kind = SolverMove::Kind;

// Pile ids are negative so that they cannot clash with card ids: foundations take -101 to -104,
// columns -105 to -111.
constexpr int FoundationPileId(int pile) { return -101 - pile; }
constexpr int ColumnPileId(int column) { return -105 - column; }

// A card may go up for good once both cards of the other colour one rank lower are up: no
// card could ever want to lie on it again.
bool IsSafeToFound(const SolverPosition& p, int card) {
    if (!p.CanFound(card)) return false;
    const int rank = CardCode::Rank(card);
    // Only an ace could lie on a two, and an ace can itself go up, so neither rank needs the other
    // colour checked.
    if (rank <= 2) return true;
    const int other = CardCode::IsRed(card) ? 2 : 0;
    // For a red 5 both black foundations must have reached 4; one black 4 still in play might need
    // the 5 to lie on.
    return p.Foundation[other] >= rank - 1 && p.Foundation[other + 1] >= rank - 1;
}

// Empty columns are interchangeable, so the generators offer a king just this first one instead of
// the same move several times.
int FirstEmptyColumn(const SolverPosition& p) {
    for (int c = 0; c < SolverPosition::ColumnCount; ++c)
        if (p.Tableau[c].Size == 0) return c;
    return -1;
}

// A king that an empty column would serve: one not already at the bottom of a column.
bool HasKingToPlace(const SolverPosition& p) {
    // Starting at 1 leaves out a king that is a column's bottom card, as moving it to another
    // empty column gains nothing. Face-down kings are not counted.
    for (const auto& column : p.Tableau)
        for (int i = 1; i < column.Size; ++i)
            if (i >= column.Hidden && CardCode::Rank(column.Cards[i]) == CardCode::King) return true;
    for (int i = 0; i < p.StockSize; ++i)
        if (CardCode::Rank(p.Stock[i]) == CardCode::King) return true;
    for (int s = 0; s < 4; ++s)
        if (p.Foundation[s] == CardCode::King) return true;
    return false;
}

// Index in the source column of the card of its face-up run that fits on `onto`; -1 if none.
int RunCardFitting(const SolverPosition::Column& from, int onto) {
    if (from.Size == from.Hidden) return -1;
    const int baseRank = CardCode::Rank(from.Cards[from.Hidden]);
    // A run falls by one rank per card, so the place follows by subtraction. For a run 9, 8, 7, 6
    // from index 2 and an 8 to land on, a 7 is needed: offset 9 - 7 = 2, index 4. Only the colour
    // is left to check.
    const int offset = baseRank - (CardCode::Rank(onto) - 1);
    const int runLength = from.Size - from.Hidden;
    if (offset < 0 || offset >= runLength) return -1;
    const int index = from.Hidden + offset;
    return CardCode::IsRed(from.Cards[index]) != CardCode::IsRed(onto) ? index : -1;
}

// Column tops to the foundations, then runs that turn up a face-down card.
void AddColumnMoves(const SolverPosition& p, int empty, std::vector<SolverMove>& out) {
    for (int c = 0; c < SolverPosition::ColumnCount; ++c) {
        const auto& column = p.Tableau[c];
        if (column.Size > 0 && p.CanFound(column.Top()))
            out.push_back({Kind::ColumnToFoundation, static_cast<uint8_t>(c)});
    }

    // Runs that turn up a face-down card, deepest columns first.
    int order[SolverPosition::ColumnCount];
    // Insertion sort by Hidden, largest first; the strict comparison keeps equal columns in index
    // order, so the search runs the same way each time. Hidden counts 0, 2, 1 give the order 1, 2,
    // 0.
    for (int c = 0; c < SolverPosition::ColumnCount; ++c) {
        int k = c;
        for (; k > 0 && p.Tableau[order[k - 1]].Hidden < p.Tableau[c].Hidden; --k) order[k] = order[k - 1];
        order[k] = c;
    }
    for (int c : order) {
        const auto& from = p.Tableau[c];
        if (from.Hidden == 0 || from.Size == from.Hidden) continue;
        const int base = from.Cards[from.Hidden];
        for (int t = 0; t < SolverPosition::ColumnCount; ++t) {
            if (t == c) continue;
            const auto& to = p.Tableau[t];
            // The whole face-up run moves, so only its first card has to fit, and on an empty
            // column that card must be a king.
            const bool fits = to.Size == 0 ? (t == empty && CardCode::Rank(base) == CardCode::King)
                                           : CardCode::Stacks(base, to.Top());
            if (fits) out.push_back({Kind::ColumnToColumn, static_cast<uint8_t>(c), from.Hidden, static_cast<uint8_t>(t)});
        }
    }
}

// Every stock card that draws can bring up, to a foundation or a column, nearest in draws first.
void AddStockMoves(const SolverPosition& p, int empty, std::vector<SolverMove>& out) {
    bool reachable[SolverPosition::StockCapacity];
    p.ReachableStock(reachable);
    const int n = p.StockSize;
    // Starts at the waste top and wraps round. With 10 stock cards and 4 drawn the indices go 3 to
    // 9, then 0 to 2, which need a recycle. With an empty stock the loop body, and so the modulo
    // by n, is never reached.
    const int nearest = p.Drawn > 0 ? p.Drawn - 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (nearest + k) % n;
        if (!reachable[i]) continue;
        const int card = p.Stock[i];
        if (p.CanFound(card)) out.push_back({Kind::StockToFoundation, static_cast<uint8_t>(i)});
        for (int t = 0; t < SolverPosition::ColumnCount; ++t) {
            const auto& to = p.Tableau[t];
            const bool fits = to.Size == 0 ? (t == empty && CardCode::Rank(card) == CardCode::King)
                                           : CardCode::Stacks(card, to.Top());
            if (fits) out.push_back({Kind::StockToColumn, static_cast<uint8_t>(i), 0, static_cast<uint8_t>(t)});
        }
    }
}

void AddLesserMoves(const SolverPosition& p, int empty, std::vector<SolverMove>& out) {
    // Splitting a run pays only when the card it uncovers can go up; moving a whole open column
    // pays only when a king is waiting for the space.
    const bool kingWaiting = HasKingToPlace(p);
    for (int c = 0; c < SolverPosition::ColumnCount; ++c) {
        const auto& from = p.Tableau[c];
        if (from.Size == from.Hidden) continue;
        for (int t = 0; t < SolverPosition::ColumnCount; ++t) {
            const auto& to = p.Tableau[t];
            if (t == c || to.Size == 0) continue;
            const int index = RunCardFitting(from, to.Top());
            if (index < 0) continue;
            // If the run splits, the card left on top must be able to go up at once. If the whole
            // run moves, the column must have no face-down cards, since AddColumnMoves has already
            // offered the runs that turn one up.
            const bool useful = index > from.Hidden ? p.CanFound(from.Cards[index - 1]) : (from.Hidden == 0 && kingWaiting);
            if (useful) out.push_back({Kind::ColumnToColumn, static_cast<uint8_t>(c), static_cast<uint8_t>(index), static_cast<uint8_t>(t)});
        }
    }

    // A foundation card back down, to hold a card that has nowhere else to go.
    for (int s = 0; s < 4; ++s) {
        const int rank = p.Foundation[s];
        // Nothing lies on an ace and only an ace on a two, so bringing either down would hold no
        // useful card.
        if (rank < 3) continue;
        const int card = CardCode::Make(s, rank);
        for (int t = 0; t < SolverPosition::ColumnCount; ++t) {
            const auto& to = p.Tableau[t];
            const bool fits = to.Size == 0 ? (t == empty && rank == CardCode::King) : CardCode::Stacks(card, to.Top());
            if (fits) out.push_back({Kind::FoundationToColumn, static_cast<uint8_t>(s), 0, static_cast<uint8_t>(t)});
        }
    }
}

}  // namespace

// The table size is a power of two so that seenMask can replace a modulo, and at least twice the
// budget so that it stays at most about half full. The default 200000 gives 524288 slots. Remember
// relies on this: its probe ends only at a match or an empty slot.
KlondikeSolver::KlondikeSolver(uint64_t nodeBudget) : budget(nodeBudget) {
    uint64_t size = 1024;
    while (size < nodeBudget * 2) size <<= 1;
    seen.assign(size, 0);
    seenMask = size - 1;
}

bool KlondikeSolver::Remember(uint64_t key) {
    // Zero marks an empty slot, so a real key of 0 is stored as 1.
    if (key == 0) key = 1;
    for (uint64_t slot = key & seenMask;; slot = (slot + 1) & seenMask) {
        // Only the key is stored, not the position, so two positions with equal keys count as one.
        if (seen[slot] == key) return false;
        if (seen[slot] == 0) {
            seen[slot] = key;
            return true;
        }
    }
}

// Plays on p the moves that need no choice and appends them to line, so that Expand can replay
// them. It repeats until a full pass finds none, since each card that goes up, or is turned up,
// may release another in a column already passed.
void KlondikeSolver::PlayForcedMoves(SolverPosition& p, std::vector<SolverMove>& line) {
    const bool noneHidden = !p.HasHiddenCards();
    for (bool again = true; again;) {
        again = false;
        for (int c = 0; c < SolverPosition::ColumnCount; ++c) {
            const auto& column = p.Tableau[c];
            if (column.Size == 0) continue;
            // With every card face up and the stock gone the table is won by collecting.
            const bool collect = noneHidden && p.StockSize == 0;
            if (collect ? p.CanFound(column.Top()) : IsSafeToFound(p, column.Top())) {
                SolverMove move{Kind::ColumnToFoundation, static_cast<uint8_t>(c)};
                p.Apply(move);
                line.push_back(move);
                again = true;
            }
        }
        // In draw-one taking the waste top changes nothing else the stock can offer.
        if (p.DrawCount == 1 && p.Drawn > 0 && IsSafeToFound(p, p.Stock[p.Drawn - 1])) {
            SolverMove move{Kind::StockToFoundation, static_cast<uint8_t>(p.Drawn - 1)};
            p.Apply(move);
            line.push_back(move);
            again = true;
        }
    }
}

void KlondikeSolver::GenerateMoves(const SolverPosition& p, MoveOrder order, std::vector<SolverMove>& out) {
    const int empty = FirstEmptyColumn(p);
    if (order == MoveOrder::StockFirst) {
        AddStockMoves(p, empty, out);
        AddColumnMoves(p, empty, out);
    } else {
        AddColumnMoves(p, empty, out);
        AddStockMoves(p, empty, out);
    }
    AddLesserMoves(p, empty, out);
}

SolveResult KlondikeSolver::Solve(const Deal& deal, int drawCount) {
    // Halving rounds down and the second search gets the remainder, so an odd budget is still used
    // in full.
    const uint64_t firstBudget = budget / 2;
    SolveResult result = Search(deal, drawCount, MoveOrder::ColumnsFirst, firstBudget);
    // A search that ended on its own has seen every table the other order would reach.
    if (result.Result != SolveResult::Outcome::OverBudget) return result;
    const uint64_t spent = result.Nodes;
    result = Search(deal, drawCount, MoveOrder::StockFirst, budget - firstBudget);
    result.Nodes += spent;
    return result;
}

SolveResult KlondikeSolver::Search(const Deal& deal, int drawCount, MoveOrder order, uint64_t nodeBudget) {
    SolveResult result;
    // Both searches and all deals share this table. Keys left from an earlier search would make
    // positions that this one has not explored look finished.
    std::fill(seen.begin(), seen.end(), 0);
    frames.clear();
    moves.clear();

    std::vector<SolverMove> line;
    SolverPosition root(deal, drawCount);
    PlayForcedMoves(root, line);
    if (root.IsWon()) {
        result.Result = SolveResult::Outcome::Won;
    } else {
        Remember(root.Key());
        result.Nodes = 1;
        GenerateMoves(root, order, moves);
        frames.push_back({root, 0, static_cast<uint32_t>(moves.size()), 0, static_cast<uint32_t>(line.size())});
    }

    while (!frames.empty() && !result.Won()) {
        Frame& frame = frames.back();
        // The frames share one moves vector, each owning the range MoveBegin to MoveEnd, with the
        // top frame's range at the tail. If the root has 5 moves and its child 3, they own 0 to 5
        // and 5 to 8, and popping the child cuts the vector back to 5.
        if (frame.Next == frame.MoveEnd) {
            moves.resize(frame.MoveBegin);
            frames.pop_back();
            continue;
        }
        // The move is copied because GenerateMoves may reallocate the vector. In the same way
        // push_back may move the frames, so frame must not be used after it.
        const SolverMove move = moves[frame.Next++];
        // Cuts off what an earlier sibling and its descendants added; LineSize includes the forced
        // moves that led to this frame.
        line.resize(frame.LineSize);
        line.push_back(move);
        SolverPosition child = frame.Position;
        child.Apply(move);
        PlayForcedMoves(child, line);
        if (child.IsWon()) {
            result.Result = SolveResult::Outcome::Won;
            break;
        }
        if (!Remember(child.Key())) continue;
        // Only positions new to the table count as nodes, so a repeat costs no budget.
        if (++result.Nodes > nodeBudget) {
            result.Result = SolveResult::Outcome::OverBudget;
            break;
        }
        const uint32_t begin = static_cast<uint32_t>(moves.size());
        GenerateMoves(child, order, moves);
        // The length is taken after the forced moves, so backtracking to this child keeps them.
        frames.push_back({child, begin, static_cast<uint32_t>(moves.size()), begin, static_cast<uint32_t>(line.size())});
    }

    if (result.Won()) {
        result.Line = std::move(line);
        result.Steps = Expand(deal, drawCount, result.Line);
    }
    return result;
}

// The line must be legal for this deal and include the forced moves, as each step is worked out
// from the position the earlier ones left.
Solution KlondikeSolver::Expand(const Deal& deal, int drawCount, const std::vector<SolverMove>& line) {
    Solution solution;
    SolverPosition p(deal, drawCount);
    // Which foundation pile holds each suit: an ace takes the first empty pile, as a tap does.
    int pileOfSuit[4] = {-1, -1, -1, -1};
    int suitOfPile[4] = {-1, -1, -1, -1};

    auto dropOnColumn = [&](int card, int column) {
        const auto& to = p.Tableau[column];
        // Reads the target's top before the move is applied; afterwards that would be the moved
        // card itself.
        solution.Steps.push_back({SolutionStep::Kind::Move, card, to.Size == 0 ? ColumnPileId(column) : to.Top()});
    };
    auto dropOnFoundation = [&](int card) {
        const int suit = CardCode::Suit(card);
        if (CardCode::Rank(card) == 1) {
            // Piles fill in the order the aces arrive, not by suit: the first ace goes to -101 and
            // the second to -102, whatever their suits.
            int pile = 0;
            while (suitOfPile[pile] != -1) ++pile;
            suitOfPile[pile] = suit;
            pileOfSuit[suit] = pile;
            solution.Steps.push_back({SolutionStep::Kind::Move, card, FoundationPileId(pile)});
        } else {
            // Ids rise with rank within a suit, so the pile's top card is the one with the id just
            // below.
            solution.Steps.push_back({SolutionStep::Kind::Move, card, card - 1});
        }
    };

    for (const SolverMove& move : line) {
        const int card = p.MovedCard(move);
        switch (move.Type) {
        case Kind::ColumnToFoundation:
            dropOnFoundation(card);
            break;
        case Kind::ColumnToColumn:
            dropOnColumn(card, move.To);
            break;
        case Kind::StockToFoundation:
        case Kind::StockToColumn: {
            int before, after;
            bool recycle;
            p.StockPath(move.From, before, recycle, after);
            for (int k = 0; k < before; ++k) solution.Steps.push_back({SolutionStep::Kind::Draw});
            if (recycle) solution.Steps.push_back({SolutionStep::Kind::Recycle});
            for (int k = 0; k < after; ++k) solution.Steps.push_back({SolutionStep::Kind::Draw});
            if (move.Type == Kind::StockToFoundation)
                dropOnFoundation(card);
            else
                dropOnColumn(card, move.To);
            break;
        }
        case Kind::FoundationToColumn:
            dropOnColumn(card, move.To);
            // An ace leaving its pile frees it for the next ace. GenerateMoves never brings an ace
            // down, but this method takes any line.
            if (CardCode::Rank(card) == 1) {
                suitOfPile[pileOfSuit[move.From]] = -1;
                pileOfSuit[move.From] = -1;
            }
            break;
        }
        // Must come last: the card, the stock path and the drop target above are all read from the
        // position before the move.
        p.Apply(move);
    }
    return solution;
}

}  // namespace DealGen
