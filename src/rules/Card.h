#pragma once

#include <string>

// One model card. Id, rank and suit are shared by the model, the card views, the saved match
// and deal strings: Id = Suit * 13 + Rank, suits 0 and 1 red, 2 and 3 black.
class Card {
public:
    static constexpr int LastRedSuit = 1;
    static constexpr int AceRank = 1;
    static constexpr int KingRank = 13;

    int Id = -1;
    int Rank = -1;
    int Suit = -1;
    bool IsOpened = false;
    // Set while a scored exposure or scored waste-to-column move of this card is in effect.
    bool CommunityMoved = false;
    // Set while a scored move of this card into or out of a foundation is in effect.
    bool ThronMoved = false;

    Card() = default;
    Card(int id, int rank, int suit);
    Card(int id, int rank, int suit, bool isOpened);
    Card(int id, int rank, int suit, bool isOpened, bool communityMoved, bool thronMoved);

    bool IsRed() const { return Suit <= LastRedSuit; }
    bool IsAce() const { return Rank == AceRank; }
    bool IsKing() const { return Rank == KingRank; }

    Card Clone() const { return *this; }
    std::string ToString() const;

    bool operator==(const Card&) const = default;
};
