/*
 * Builds model cards and prints one as a line of text; colour, ace and king are worked out from
 * suit and rank at the time of the call.
 */
#include "rules/Card.h"

// Leaves the card face down with both move flags off, through the header's defaults.
Card::Card(int id, int rank, int suit) : Id(id), Rank(rank), Suit(suit) {}

Card::Card(int id, int rank, int suit, bool isOpened)
    : Id(id), Rank(rank), Suit(suit), IsOpened(isOpened) {}

Card::Card(int id, int rank, int suit, bool isOpened, bool communityMoved, bool thronMoved)
    : Id(id), Rank(rank), Suit(suit), IsOpened(isOpened), CommunityMoved(communityMoved),
      ThronMoved(thronMoved) {}

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

std::string Card::ToString() const {
    // CommunityMoved and ThronMoved are not printed, so two unequal cards can give the same text.
    return "[Card: Id=" + std::to_string(Id) + ", Rank=" + std::to_string(Rank) +
           ", Suit=" + std::to_string(Suit) + ", IsOpened=" + TrueFalse(IsOpened) +
           ", IsRed=" + TrueFalse(IsRed()) + ", IsAce=" + TrueFalse(IsAce()) +
           ", IsKing=" + TrueFalse(IsKing()) + "]";
}
