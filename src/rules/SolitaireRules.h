#pragma once

#include <vector>

#include "rules/BoardState.h"
#include "rules/ICardTree.h"
#include "rules/MoveStep.h"
#include "rules/PileRecord.h"

class CardLink;

// What the player may do: drop legality, tap targets, hints and the win test are read from
// the card-link tree (what the player sees); the stock operations act on the model. Ids that
// no view has get false, -1 or an empty answer.
class SolitaireRules {
public:
    SolitaireRules(BoardState& board, const ICardTree& tree) : board_(board), tree_(tree) {}

    bool CanMove(int cardId, int targetId) const;
    std::vector<int> GetTargets(int cardId) const;
    bool HasTarget(int cardId) const;
    bool HasTarget(const CardLink& card) const;
    int PickTarget(int cardId) const;
    // At most one step; log is the player's step log, or null.
    std::vector<MoveStep> FindHint(const PileRecord* log) const;

    bool IsWon() const;
    bool AllTableauOpened() const;
    bool IsStockEmpty() const;
    int StockViewCount() const;
    bool IsInTableau(int id) const;
    bool IsInFoundation(int id) const;
    int FaceDownParentId(int cardId) const;

    int Draw();
    void UndoDraw();
    void SetStockOpened(bool open);
    bool MoveCards(int cardId, int targetId) { return board_.MoveCards(cardId, targetId); }
    void ToggleOpened(int cardId) { board_.ToggleOpened(cardId); }

    // Whether a move may start at this card: a face-up card, and the top one when it lies in
    // the waste or on a foundation.
    static bool CanStartMove(const CardLink& card);

private:
    std::vector<int> TargetsOf(const CardLink& card) const;
    std::vector<int> FoundationTargets(const CardLink& card) const;
    int FirstEmptyFoundation() const;

    BoardState& board_;
    const ICardTree& tree_;
};
