#pragma once

#include <array>
#include <cstdint>

namespace DealGen {

namespace CardTables {

constexpr std::array<uint8_t, 53> Make(bool rank) {
    std::array<uint8_t, 53> t{};
    for (int id = 1; id <= 52; ++id) t[id] = static_cast<uint8_t>(rank ? (id - 1) % 13 + 1 : (id - 1) / 13);
    return t;
}

inline constexpr std::array<uint8_t, 53> Ranks = Make(true);
inline constexpr std::array<uint8_t, 53> Suits = Make(false);

}  // namespace CardTables

// The game's card ids: Id = Suit × 13 + Rank, ranks 1 (ace) to 13 (king), suits 0 and 1 red.
// Rank and suit come from tables: the solver asks for them millions of times a second.
struct CardCode {
    static constexpr int Count = 52;
    static constexpr int King = 13;

    static constexpr int Make(int suit, int rank) { return suit * 13 + rank; }
    static constexpr int Rank(int id) { return CardTables::Ranks[id]; }
    static constexpr int Suit(int id) { return CardTables::Suits[id]; }
    static constexpr bool IsRed(int id) { return CardTables::Suits[id] < 2; }
    // Whether `card` may lie on `onto` in a column: one rank lower and the other colour.
    static constexpr bool Stacks(int card, int onto) {
        return Rank(onto) == Rank(card) + 1 && IsRed(onto) != IsRed(card);
    }
};

}  // namespace DealGen
