#pragma once

#include <array>
#include <vector>

#include "rules/Card.h"
#include "rules/CardLocation.h"
#include "rules/CardPile.h"
#include "rules/PileLayout.h"

// The screen-free model of one table: the stock (undrawn cards face down first, in draw order,
// then the cards drawn since the last recycle, face up, oldest first), four foundations and
// seven columns, plus the dealt table kept for restarts. There is no waste pile here.
class BoardState {
public:
    static constexpr int NoId = -1;
    static constexpr int StockId = -100;
    static constexpr int WasteId = -300;
    static constexpr std::array<int, 7> TableauIds{-105, -106, -107, -108, -109, -110, -111};
    static constexpr std::array<int, 4> FoundationIds{-101, -102, -103, -104};

    static constexpr int StockIndex = 0;
    static constexpr int FirstFoundation = 1;
    static constexpr int LastFoundation = 4;
    static constexpr int FoundationCount = 4;
    static constexpr int FirstTableau = 5;
    static constexpr int LastTableau = 11;
    static constexpr int TableauCount = 7;
    static constexpr int PileCount = 12;

    using PileArray = std::array<CardPile, PileCount>;

    // A fresh shuffled deck of 52 cards, dealt.
    BoardState();
    // Deals the cards in deal order: 28 to the columns, the rest to the stock.
    explicit BoardState(std::vector<Card> dealOrder);
    // Takes the piles as they are, both as the current and as the initial table.
    explicit BoardState(const PileArray& piles);

    BoardState Clone() const { return BoardState(piles_); }

    const PileArray& Piles() const { return piles_; }
    const PileArray& InitialPiles() const { return initialPiles_; }

    CardLocation Locate(int id);
    bool MoveCards(int fromId, int toId);
    bool MoveToPileEnd(int id);
    bool MoveToPileStart(int id);
    void ToggleOpened(int id);
    int PileSize(int pileIndex) const;

    std::vector<int> GetDealIds() const;
    std::vector<Card> GetInitialCards() const;
    void ResetToDeal() { piles_ = initialPiles_; }
    PileLayout GetPileLayout() const;

    // Only the rules' stock operations and the marks change cards in place.
    CardPile& MutablePile(int pileIndex) { return piles_[pileIndex]; }

private:
    void Deal(std::vector<Card> dealOrder);

    PileArray piles_;
    PileArray initialPiles_;
    int nextCardId_ = 0;
};
