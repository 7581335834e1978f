/*
 * Keeps one table of the game in compact form, plays moves on it, and gives it a key by which the
 * search recognises it. Each column is an array whose first Hidden cards are face down, and Drawn
 * splits the stock into waste and cards still to draw. ReachableStock says which stock cards draws
 * can bring up, and StockPath gives the taps for one of them. Apply does not check that a move is
 * legal; that is left to whoever generates it.
 */
#include "tools/dealgen/solver/SolverPosition.h"

#include <cstring>

#include "tools/dealgen/solver/CardCode.h"

namespace DealGen {

namespace {

constexpr uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// What a face-up card lies on: another card (1 to 52), an empty column (0), or the face-down
// cards of a column, named by the column and their count (53 onward).
constexpr int BelowKinds = 53 + SolverPosition::ColumnCount * SolverPosition::ColumnCount;

struct KeyTables {
    uint64_t Lies[53][BelowKinds];
    uint64_t InStock[53];
    uint64_t Drawn[SolverPosition::StockCapacity + 1];
};

// Built from a fixed start value in a fixed order, so keys are the same in each run.
constexpr KeyTables MakeKeyTables() {
    KeyTables t{};
    uint64_t n = 0x2545F4914F6CDD1Dull;
    for (auto& row : t.Lies)
        for (uint64_t& v : row) v = Mix(n += 0x9E3779B97F4A7C15ull);
    for (uint64_t& v : t.InStock) v = Mix(n += 0x9E3779B97F4A7C15ull);
    for (uint64_t& v : t.Drawn) v = Mix(n += 0x9E3779B97F4A7C15ull);
    return t;
}

constexpr KeyTables Keys = MakeKeyTables();

}  // namespace

SolverPosition::SolverPosition(const Deal& deal, int drawCount) {
    // Must come first: the loops below count Size and StockSize up from zero.
    std::memset(this, 0, sizeof *this);
    int next = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        Column& column = Tableau[c];
        for (int k = 0; k <= c; ++k) column.Cards[column.Size++] = deal.Cards[next++];
        column.Hidden = static_cast<uint8_t>(c);
    }
    while (next < 52) Stock[StockSize++] = deal.Cards[next++];
    DrawCount = static_cast<uint8_t>(drawCount == 3 ? 3 : 1);
}

bool SolverPosition::HasHiddenCards() const {
    for (const Column& column : Tableau)
        if (column.Hidden > 0) return true;
    return false;
}

// In draw-three the reachable cards are the waste top, those the rest of this pass stops at, and
// those a fresh pass stops at. With 10 cards and 5 drawn these are index 4, then 7 and 9, then 2,
// 5, 8 and 9.
void SolverPosition::ReachableStock(bool reachable[StockCapacity]) const {
    std::memset(reachable, 0, StockCapacity);
    const int n = StockSize;
    if (n == 0) return;
    if (DrawCount == 1) {
        std::memset(reachable, 1, n);
        return;
    }
    if (Drawn > 0) reachable[Drawn - 1] = true;
    for (int q = Drawn; q < n;) {
        q = q + 3 < n ? q + 3 : n;
        reachable[q - 1] = true;
    }
    for (int q = 0; q < n;) {
        q = q + 3 < n ? q + 3 : n;
        reachable[q - 1] = true;
    }
}

// The index must be one that ReachableStock marks. In draw-three with 10 cards and 6 drawn, index
// 9 takes 2 draws, the second a short one. Index 2 takes 2 draws to finish the pass, a recycle and
// 1 more draw.
void SolverPosition::StockPath(int index, int& drawsBefore, bool& recycle, int& drawsAfter) const {
    const int n = StockSize, p = Drawn, t = index + 1;
    const int step = DrawCount;
    drawsBefore = drawsAfter = 0;
    recycle = false;
    if (t >= p && ((t - p) % step == 0 || t == n)) {
        drawsBefore = (t - p + step - 1) / step;
        return;
    }
    drawsBefore = (n - p + step - 1) / step;
    recycle = true;
    drawsAfter = (t + step - 1) / step;
}

// Valid only before Apply plays the same move; for a run it gives the card that lands on the
// target.
int SolverPosition::MovedCard(const SolverMove& move) const {
    switch (move.Type) {
    case SolverMove::Kind::ColumnToFoundation:
        return Tableau[move.From].Top();
    case SolverMove::Kind::ColumnToColumn:
        return Tableau[move.From].Cards[move.Start];
    case SolverMove::Kind::StockToFoundation:
    case SolverMove::Kind::StockToColumn:
        return Stock[move.From];
    case SolverMove::Kind::FoundationToColumn:
        return CardCode::Make(move.From, Foundation[move.From]);
    }
    return -1;
}

void SolverPosition::RemoveStock(int index) {
    std::memmove(Stock + index, Stock + index + 1, StockSize - index - 1);
    --StockSize;
    // The cards before the gap count as drawn, so the one just below the taken card becomes the
    // waste top. This also accounts for the draws it took to get there.
    Drawn = static_cast<uint8_t>(index);
}

void SolverPosition::Reveal(Column& column) {
    // Keeps the rule that a column with cards has at least one face up, which Key needs to tell
    // the columns apart.
    if (column.Size > 0 && column.Hidden == column.Size) --column.Hidden;
}

void SolverPosition::Apply(const SolverMove& move) {
    switch (move.Type) {
    case SolverMove::Kind::ColumnToFoundation: {
        Column& from = Tableau[move.From];
        ++Foundation[CardCode::Suit(from.Top())];
        ++FoundationTotal;
        --from.Size;
        Reveal(from);
        break;
    }
    case SolverMove::Kind::ColumnToColumn: {
        Column& from = Tableau[move.From];
        Column& to = Tableau[move.To];
        const int count = from.Size - move.Start;
        // Source and target must be different columns, as memcpy does not allow overlap. With Size
        // 6 and Start 4, two cards move.
        std::memcpy(to.Cards + to.Size, from.Cards + move.Start, count);
        to.Size = static_cast<uint8_t>(to.Size + count);
        from.Size = move.Start;
        Reveal(from);
        break;
    }
    case SolverMove::Kind::StockToFoundation:
        // The suit is read before RemoveStock closes the gap over the card.
        ++Foundation[CardCode::Suit(Stock[move.From])];
        ++FoundationTotal;
        RemoveStock(move.From);
        break;
    case SolverMove::Kind::StockToColumn: {
        Column& to = Tableau[move.To];
        to.Cards[to.Size++] = Stock[move.From];
        RemoveStock(move.From);
        break;
    }
    case SolverMove::Kind::FoundationToColumn: {
        Column& to = Tableau[move.To];
        to.Cards[to.Size++] = static_cast<uint8_t>(CardCode::Make(move.From, Foundation[move.From]));
        --Foundation[move.From];
        --FoundationTotal;
        break;
    }
    }
}

uint64_t SolverPosition::Key() const {
    // Each face-up card with what it lies on: the sum of those pairs does not see the order of
    // the columns, and the stock keeps its dealt order, so the set of its cards names it.
    uint64_t key = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const Column& column = Tableau[c];
        if (column.Size == 0) continue;
        // Face-down cards never change order, so column and count name them within one deal:
        // column 3 with 2 hidden gives 53 + 21 + 2 = 76. Keys of different deals must therefore
        // not be compared. The foundations need no term, as they hold whatever is in neither the
        // columns nor the stock.
        int below = column.Hidden > 0 ? 53 + c * ColumnCount + column.Hidden : 0;
        for (int i = column.Hidden; i < column.Size; ++i) {
            key += Keys.Lies[column.Cards[i]][below];
            below = column.Cards[i];
        }
    }
    for (int i = 0; i < StockSize; ++i) key += Keys.InStock[Stock[i]];
    // In draw-one every stock card is reachable wherever the waste stands, so positions that
    // differ only in Drawn share a key. In draw-three Drawn decides which cards can come up.
    if (DrawCount == 3) key += Keys.Drawn[Drawn];
    return key;
}

}  // namespace DealGen
