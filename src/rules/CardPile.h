#pragma once

#include <vector>

#include "rules/Card.h"

// A pile of the model: Cards[0] is the bottom card, the last element the top card.
class CardPile {
public:
    int Id = -1;
    std::vector<Card> Cards;

    CardPile() = default;
    CardPile(int id, std::vector<Card> cards = {}) : Id(id), Cards(std::move(cards)) {}

    CardPile Clone() const { return *this; }
    void SetCards(std::vector<Card> cards) { Cards = std::move(cards); }

    bool operator==(const CardPile&) const = default;
};
