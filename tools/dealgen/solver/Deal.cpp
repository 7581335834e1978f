/*
 * Holds the 52-card order every game starts from and turns it into text and back. Shuffled fills
 * Cards with ids 1 to 52 and permutes them by seed, and ToDealString spells that order out. Rank
 * and suit in the text follow from the id, so Parse uses them only as a cross-check.
 */
#include "tools/dealgen/solver/Deal.h"

#include <charconv>

#include "tools/dealgen/solver/CardCode.h"
#include "tools/dealgen/solver/DealRandom.h"

namespace DealGen {

namespace {

bool IsColumnTop(int entry) {
    for (int c = 0; c < 7; ++c)
        if (Deal::ColumnTopIndex(c) == entry) return true;
    return false;
}

// from_chars stops at the first character that does not belong to the number, so the end check is
// what refuses text such as "12x".
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

Deal Deal::Shuffled(uint64_t seed) {
    Deal deal;
    for (int i = 0; i < 52; ++i) deal.Cards[i] = static_cast<uint8_t>(i + 1);
    DealRandom random(seed);
    // Fisher-Yates from the back; j may equal i, since a card must be able to stay in place for
    // all orders to be equally likely.
    for (int i = 51; i > 0; --i) {
        const uint32_t j = random.Below(static_cast<uint32_t>(i + 1));
        std::swap(deal.Cards[i], deal.Cards[j]);
    }
    return deal;
}

std::string Deal::ToDealString() const {
    std::string text;
    text.reserve(52 * 9);
    char buffer[16];
    for (int i = 0; i < 52; ++i) {
        if (i > 0) text += '*';
        const int id = Cards[i];
        for (int field : {id, CardCode::Rank(id), CardCode::Suit(id)}) {
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, field);
            text.append(buffer, end);
            text += ':';
        }
        text += IsColumnTop(i) ? '1' : '0';
    }
    return text;
}

std::optional<Deal> Deal::Parse(std::string_view text) {
    Deal deal;
    bool seen[53] = {};
    int count = 0;
    size_t pos = 0;
    // With <= an empty last entry still reaches the field check, so an empty text or a trailing
    // "*" is refused.
    while (pos <= text.size()) {
        size_t end = text.find('*', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = text.substr(pos, end - pos);
        int fields[3];
        for (int f = 0; f < 3; ++f) {
            const size_t colon = entry.find(':');
            if (colon == std::string_view::npos || !ParseInt(entry.substr(0, colon), fields[f])) return std::nullopt;
            entry.remove_prefix(colon + 1);
        }
        const int id = fields[0];
        // The range tests must come before seen[id], which has slots 0 to 52 only.
        if (count >= 52 || id < 1 || id > 52 || seen[id] || CardCode::Rank(id) != fields[1] ||
            CardCode::Suit(id) != fields[2])
            return std::nullopt;
        seen[id] = true;
        deal.Cards[count++] = static_cast<uint8_t>(id);
        pos = end + 1;
    }
    if (count != 52) return std::nullopt;
    return deal;
}

}  // namespace DealGen
