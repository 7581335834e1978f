#pragma once

#include <cstdint>

#include "tools/dealgen/solver/CardCode.h"
#include "tools/dealgen/solver/Deal.h"
#include "tools/dealgen/solver/SolverMove.h"

namespace DealGen {

// The solver's compact Klondike table. Columns hold their cards bottom to top with the first
// `Hidden` of them face down. The stock keeps its cards in dealt order, which recycling never
// changes; the first `Drawn` of them have been drawn, so the waste top is Stock[Drawn - 1].
// Foundations are kept by suit as the rank on top.
class SolverPosition {
public:
    static constexpr int ColumnCount = 7;
    static constexpr int ColumnCapacity = 20;  // six face-down cards and a king-to-ace run
    static constexpr int StockCapacity = 24;

    struct Column {
        uint8_t Cards[ColumnCapacity];
        uint8_t Size;
        uint8_t Hidden;

        int Top() const { return Cards[Size - 1]; }
    };

    Column Tableau[ColumnCount];
    uint8_t Foundation[4];
    uint8_t Stock[StockCapacity];
    uint8_t StockSize;
    uint8_t Drawn;
    uint8_t DrawCount;  // 1 or 3
    uint8_t FoundationTotal;

    SolverPosition(const Deal& deal, int drawCount);

    bool IsWon() const { return FoundationTotal == 52; }
    bool HasHiddenCards() const;
    bool CanFound(int card) const { return Foundation[CardCode::Suit(card)] + 1 == CardCode::Rank(card); }

    // Marks in `reachable` the stock indexes that drawing and recycling can bring to the waste
    // top from the current draw position (unlimited recycles).
    void ReachableStock(bool reachable[StockCapacity]) const;
    // Draw taps (and whether a recycle comes first) that bring stock index `index` to the top.
    void StockPath(int index, int& drawsBefore, bool& recycle, int& drawsAfter) const;

    // The card a move picks up; -1 for none.
    int MovedCard(const SolverMove& move) const;
    void Apply(const SolverMove& move);

    // Equal for tables that play alike: open columns in any order (a column with face-down
    // cards still holds its dealt ones, so its place and their count name them), and in
    // draw-one whatever the draw position, since every stock card can be reached from any.
    uint64_t Key() const;

private:
    void RemoveStock(int index);
    void Reveal(Column& column);
};

}  // namespace DealGen
