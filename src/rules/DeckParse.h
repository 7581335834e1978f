#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card.h"

// Deal strings: 52 entries "Id:Rank:Suit:Opened" joined by "*", in deal order (28 column cards
// column by column, bottom first, then the stock, first drawn first). Opened is "1" for face up.
class DeckParse {
public:
    static constexpr int DeckSize = 52;

    // The cards of a deal string, or nothing (with the reason logged) when the text is not a
    // whole deck: 52 entries of four fields, whole numbers, rank 1 to 13, suit 0 to 3,
    // id = suit * 13 + rank and every id once.
    static std::optional<std::vector<Card>> Parse(std::string_view text);

    // The deal string of cards in deal order, each entry's Opened field from the card.
    static std::string ToDealString(const std::vector<Card>& cards);
};
