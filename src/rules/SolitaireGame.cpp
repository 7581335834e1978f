/*
 * Builds the rules on the game's own board and sets the two move marks on its cards. An id for
 * which the board finds no card changes nothing.
 */
#include "rules/SolitaireGame.h"

SolitaireGame::SolitaireGame(std::vector<Card> dealOrder, const ICardTree& tree)
    : board_(std::move(dealOrder)), rules_(board_, tree) {}

SolitaireGame::SolitaireGame(const BoardState& board, const ICardTree& tree)
    : board_(board), rules_(board_, tree) {}

void SolitaireGame::SetThronMoved(int cardId, bool on) {
    if (Card* card = board_.Locate(cardId).LocatedCard) card->ThronMoved = on;
}

void SolitaireGame::SetCommunityMoved(int cardId, bool on) {
    if (Card* card = board_.Locate(cardId).LocatedCard) card->CommunityMoved = on;
}
