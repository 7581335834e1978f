/*
 * Owns the board and the rules of a deal and passes the calls on to them. Questions about legal
 * moves, hints and the win are answered from the card tree, while draws, moves and flips change
 * the board. The tree is held by reference and must outlive the game.
 */
#pragma once

#include <vector>

#include "rules/BoardState.h"
#include "rules/SolitaireRules.h"

// The one object through which the table controller reaches the model and the rules of the
// current deal. It keeps the address of its board, so it is neither copied nor moved.
class SolitaireGame {
public:
    SolitaireGame(std::vector<Card> dealOrder, const ICardTree& tree);
    // Starts from a copy of the given board; the rules refer to that copy, not to the argument.
    SolitaireGame(const BoardState& board, const ICardTree& tree);
    SolitaireGame(const SolitaireGame&) = delete;
    SolitaireGame& operator=(const SolitaireGame&) = delete;

    std::vector<MoveStep> FindHint(const PileRecord* log) const { return rules_.FindHint(log); }
    bool CanMove(int cardId, int targetId) const { return rules_.CanMove(cardId, targetId); }
    bool HasTarget(int cardId) const { return rules_.HasTarget(cardId); }
    int PickTarget(int cardId) const { return rules_.PickTarget(cardId); }
    bool IsWon() const { return rules_.IsWon(); }
    bool AllTableauOpened() const { return rules_.AllTableauOpened(); }
    bool IsStockEmpty() const { return rules_.IsStockEmpty(); }
    int StockViewCount() const { return rules_.StockViewCount(); }
    int Draw() { return rules_.Draw(); }
    void UndoDraw() { rules_.UndoDraw(); }
    void SetStockOpened(bool open) { rules_.SetStockOpened(open); }
    bool MoveCards(int cardId, int targetId) { return rules_.MoveCards(cardId, targetId); }
    void ToggleOpened(int cardId) { rules_.ToggleOpened(cardId); }

    std::vector<Card> GetInitialCards() const { return board_.GetInitialCards(); }
    PileLayout GetPileLayout() const { return board_.GetPileLayout(); }
    std::vector<int> GetDealIds() const { return board_.GetDealIds(); }
    void ResetToDeal() { board_.ResetToDeal(); }

    // Reads the board, not the tree. Ask before the card moves if its old place is wanted for an
    // undo.
    int GetBelowId(int cardId) { return board_.Locate(cardId).BelowId; }
    void SetThronMoved(int cardId, bool on);
    void SetCommunityMoved(int cardId, bool on);

    const SolitaireRules& Rules() const { return rules_; }
    const BoardState& Board() const { return board_; }

private:
    // Declared before rules_, so the board is built first and destroyed last; the rules keep a
    // reference to it.
    BoardState board_;
    SolitaireRules rules_;
};
