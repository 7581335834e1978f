#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DealGen {

// One deal: the 52 card ids in deal order (entries 1 to 28 the columns, column by column,
// bottom card first; entries 29 to 52 the stock, first drawn first).
class Deal {
public:
    static constexpr int TableauCards = 28;

    std::array<uint8_t, 52> Cards{};

    // A seeded shuffle of the suit-major deck; the same seed always gives the same deal.
    static Deal Shuffled(uint64_t seed);
    // The deal string of the game: "Id:Rank:Suit:Opened" entries joined by "*", exactly the
    // seven column tops marked "1".
    std::string ToDealString() const;
    // Reads a deal string; nothing unless it holds 52 well-formed entries naming each card once
    // with matching rank and suit.
    static std::optional<Deal> Parse(std::string_view text);

    // Entry index in deal order of the top card of column `column` (0 to 6).
    static constexpr int ColumnTopIndex(int column) { return column * (column + 1) / 2 + column; }

    bool operator==(const Deal&) const = default;
};

}  // namespace DealGen
