/*
 * Turns deal strings into cards and back. Parse splits the text into entries and the entries into
 * fields, and the first rule broken ends it with a logged reason and no cards. The fields are
 * views into the caller's text, so nothing is copied until the cards are built.
 */
#include "rules/DeckParse.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"

namespace {

// Empty parts are kept: "a**b" gives three parts and an empty text gives one, so a stray separator
// shows up in the counts checked by Parse.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool ParseInt(std::string_view field, int& out) {
    if (field.empty()) return false;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    // The number must fill the whole field, so "12x" fails although 12 could be read; a leading
    // space or plus sign fails too.
    return ec == std::errc() && end == field.data() + field.size();
}

std::nullopt_t Refuse(size_t entry, const std::string& reason) {
    // The log counts entries from 1, while the loop in Parse counts from 0.
    Engine::Log::Error("[DeckParse] deal refused, entry " + std::to_string(entry + 1) + ": " +
                       reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<Card>> DeckParse::Parse(std::string_view text) {
    std::vector<std::string_view> entries = Split(text, '*');
    if (entries.size() != DeckSize) {
        Engine::Log::Error("[DeckParse] deal refused: " + std::to_string(entries.size()) +
                           " entries instead of 52");
        return std::nullopt;
    }
    std::vector<Card> cards;
    cards.reserve(DeckSize);
    // One slot more than the deck, so ids 1 to 52 index it directly and slot 0 stays unused.
    std::array<bool, DeckSize + 1> seen{};
    for (size_t i = 0; i < entries.size(); ++i) {
        std::vector<std::string_view> fields = Split(entries[i], ':');
        if (fields.size() != 4) {
            return Refuse(i, std::to_string(fields.size()) + " fields instead of 4");
        }
        int id = 0, rank = 0, suit = 0;
        if (!ParseInt(fields[0], id) || !ParseInt(fields[1], rank) || !ParseInt(fields[2], suit)) {
            return Refuse(i, "id, rank and suit must be whole numbers");
        }
        if (rank < 1 || rank > 13) return Refuse(i, "rank " + std::to_string(rank) + " out of 1 to 13");
        if (suit < 0 || suit > 3) return Refuse(i, "suit " + std::to_string(suit) + " out of 0 to 3");
        // Suit 2 with rank 5 must have id 31. As rank and suit are already in range, a matching id
        // lies between 1 and 52, which makes the lookup in seen valid.
        if (id != suit * 13 + rank) return Refuse(i, "id " + std::to_string(id) + " is not suit * 13 + rank");
        if (seen[id]) return Refuse(i, "id " + std::to_string(id) + " appears twice");
        seen[id] = true;
        // Whatever the fourth field holds other than "1" gives a face-down card.
        cards.emplace_back(id, rank, suit, fields[3] == "1");
    }
    return cards;
}

std::string DeckParse::ToDealString(const std::vector<Card>& cards) {
    std::string text;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i) text += '*';
        const Card& c = cards[i];
        text += std::to_string(c.Id) + ':' + std::to_string(c.Rank) + ':' + std::to_string(c.Suit) +
                ':' + (c.IsOpened ? '1' : '0');
    }
    return text;
}
