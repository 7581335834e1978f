#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

class JObject;

// The pictures of one card-front theme: the names of its sprites in one atlas and the two
// colours of the rank signs. Read from the theme's face set, the resource its item's Effect
// names (CardFace/<Theme>):
//   {"Theme", "Atlas", "Face", "Nums"[13], "Suits"[4], "JQKs"[12], "Red": "#RRGGBB",
//    "Black": "#RRGGBB", "Cards"[52], "Layout": {"Width", "Height", "Rank", "Suit", "Main"}}
// Nums by rank - 1, Suits by suit, JQKs by (rank - 11) * 4 + suit, Cards by card id - 1 (whole
// faces); Layout places the rank sign, the small suit and the large picture on the card as
// [x, y, w, h] from its top-left corner.
class CardFace {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool operator==(const Rect&) const = default;
    };
    struct CardLayout {
        int Width = 0;
        int Height = 0;
        Rect Rank;
        Rect Suit;
        Rect Main;
    };

    // Null, with the reason in error, when a member is missing or of the wrong kind or length.
    // "Cards" and "Layout" may be absent.
    static std::shared_ptr<CardFace> FromJson(const JObject& json, std::string& error);

    std::string Theme;
    // The atlas resource is "Atlas/" + AtlasName.
    std::string AtlasName;
    std::string Face;
    std::array<std::string, 13> Nums;
    std::array<std::string, 4> Suits;
    std::array<std::string, 12> JQKs;
    Engine::Color Red;
    Engine::Color Black;
    std::vector<std::string> Cards;
    std::optional<CardLayout> Layout;

    // The sprite names of a card (card id 1 to 52: suit × 13 + rank).
    const std::string& NumOf(int rank) const { return Nums[rank - 1]; }
    const std::string& SuitOf(int suit) const { return Suits[suit]; }
    // Ranks 11 to 13 only.
    const std::string& JQKOf(int rank, int suit) const { return JQKs[(rank - 11) * 4 + suit]; }
};
