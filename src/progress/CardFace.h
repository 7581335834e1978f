#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

class JObject;

// The pictures of one card-front theme: its sprites in one atlas and the two colours of the rank
// signs. Read from the theme's face set, the resource its item's Effect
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

    // (atlas name, sprite name) -> the sprite, or none.
    using SpriteSource = std::function<Engine::SpriteRef(const std::string& atlasName, const std::string& spriteName)>;

    // The names and colours; null, with the reason in error, when a member is missing or of the
    // wrong kind or length. "Cards" and "Layout" may be absent.
    static std::shared_ptr<CardFace> FromJson(const JObject& json, std::string& error);
    // Finds every named sprite; false, naming the first one missing in error, when one is not
    // there (a set with holes in it would draw blank cards).
    bool Resolve(const SpriteSource& source, std::string& error);

    std::string Theme;
    // The atlas resource is "Atlas/" + AtlasName.
    std::string AtlasName;
    std::string FaceName;
    std::array<std::string, 13> NumNames;
    std::array<std::string, 4> SuitNames;
    std::array<std::string, 12> JQKNames;
    std::vector<std::string> CardNames;
    Engine::Color Red;
    Engine::Color Black;
    std::optional<CardLayout> Layout;

    // The sprites, once resolved.
    Engine::SpriteRef Face;
    std::array<Engine::SpriteRef, 13> Nums;
    std::array<Engine::SpriteRef, 4> Suits;
    std::array<Engine::SpriteRef, 12> JQKs;
    std::vector<Engine::SpriteRef> Cards;

    // The sprites of a card: rank 1 to 13, suit 0 to 3.
    const Engine::SpriteRef& NumOf(int rank) const { return Nums[rank - 1]; }
    const Engine::SpriteRef& SuitOf(int suit) const { return Suits[suit]; }
    // Ranks 11 to 13 only.
    const Engine::SpriteRef& JQKOf(int rank, int suit) const { return JQKs[(rank - 11) * 4 + suit]; }
};
