/*
 * Translates between the text tables used in tests and the model's piles, in both directions.
 * Parse builds the pile array from text, and the two Describe functions write the view tree and
 * the board model in one common format, so a test can compare them as strings. The main difficulty
 * is the stock: text and views show stock and waste as two piles, while the model keeps both in
 * one, undrawn cards face down in front and drawn ones face up behind. Parse joins the two lines
 * and Describe for a board splits them again.
 */
#include "BoardFixture.h"

#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules/CardLink.h"

namespace BoardFixture {
namespace {

// The order is part of the id scheme: a rank's position plus one is the rank, and a suit's
// position is the suit number. CardId and CardName both index these strings.
constexpr std::string_view Ranks = "A23456789TJQK";
constexpr std::string_view Suits = "HDCS";

// Carriage returns are stripped too, so text with Windows line ends reads the same. The result is
// a view into the caller's characters, not a copy.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Runs of spaces or tabs count as one gap, so no word is ever empty; Parse relies on this when it
// looks at a word's first character.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// The position is the index in the pile array: 0 the stock, 1 to 4 the foundations, 5 to 11 the
// columns. The waste is not listed because the model has no pile for it.
const char* PileNames[] = {"stock", "f1", "f2", "f3", "f4", "t1", "t2", "t3", "t4", "t5", "t6", "t7"};

// An empty pile gives just its name and colon, without a trailing space, so equal tables compare
// equal as text.
std::string Line(std::string_view name, const std::vector<std::string>& cards) {
    std::string line(name);
    line += ':';
    for (const std::string& c : cards) line += ' ' + c;
    return line + '\n';
}

}  // namespace

int CardId(std::string_view name) {
    // The length is tested first, so both characters exist when they are looked up.
    if (name.size() != 2 || Ranks.find(name[0]) == std::string_view::npos ||
        Suits.find(name[1]) == std::string_view::npos) {
        throw std::invalid_argument("not a card: " + std::string(name));
    }
    return static_cast<int>(Suits.find(name[1])) * 13 + static_cast<int>(Ranks.find(name[0])) + 1;
}

// Undoes CardId: 35 gives 34 % 13 = 8, the rank 9, and 34 / 13 = 2, the suit C. A number outside 1
// to 52 is shown as "?99" instead of throwing, so a damaged table can still be printed.
std::string CardName(int id) {
    if (id < 1 || id > 52) return "?" + std::to_string(id);
    return {Ranks[(id - 1) % 13], Suits[(id - 1) / 13]};
}

int PileId(std::string_view name) {
    if (name == "waste") return BoardState::WasteId;
    for (int p = 0; p < BoardState::PileCount; ++p) {
        if (name == PileNames[p]) {
            if (p == 0) return BoardState::StockId;
            if (p <= 4) return BoardState::FoundationIds[p - 1];
            // For "t3" the index is 7, so this takes the third column id, TableauIds[2].
            return BoardState::TableauIds[p - 5];
        }
    }
    throw std::invalid_argument("not a pile: " + std::string(name));
}

BoardState::PileArray Parse(std::string_view text) {
    BoardState::PileArray piles;
    piles[0] = CardPile(BoardState::StockId);
    for (int f = 0; f < 4; ++f) piles[1 + f] = CardPile(BoardState::FoundationIds[f]);
    for (int t = 0; t < 7; ++t) piles[5 + t] = CardPile(BoardState::TableauIds[t]);

    std::vector<Card> stock, waste;
    std::set<int> seen;
    std::istringstream lines{std::string(text)};
    std::string raw;
    while (std::getline(lines, raw)) {
        // A view into raw, which the next getline overwrites; whatever is kept past this pass must
        // be copied, as the cards are.
        std::string_view line = raw;
        // Comments are cut before trimming, so the spaces in front of one go as well and a line
        // holding only a comment counts as empty.
        if (size_t comment = line.find("//"); comment != std::string_view::npos) line = line.substr(0, comment);
        line = Trim(line);
        if (line.empty()) continue;
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("no pile name: " + raw);
        std::string_view name = Trim(line.substr(0, colon));
        int pileId = PileId(name);
        std::vector<Card> cards;
        for (std::string_view word : Words(line.substr(colon + 1))) {
            bool faceDown = word.front() == '#';
            // A lone "#" leaves an empty word here, which CardId then refuses.
            if (faceDown) word.remove_prefix(1);
            int id = CardId(word);
            // The set spans the whole text, so a card may not appear in two piles either. Cards
            // that are left out are fine, which allows small boards.
            if (!seen.insert(id).second) throw std::invalid_argument("card twice: " + std::string(word));
            cards.emplace_back(id, (id - 1) % 13 + 1, (id - 1) / 13, !faceDown);
        }
        if (pileId == BoardState::StockId) {
            stock = std::move(cards);
        } else if (pileId == BoardState::WasteId) {
            waste = std::move(cards);
        } else {
            for (auto& pile : piles) {
                if (pile.Id == pileId) pile.Cards = std::move(cards);
            }
        }
    }
    // The model's stock: undrawn cards face down in draw order, then the drawn ones face up.
    for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
        // The text names the next card to draw last, the model keeps it first, so the list is
        // walked backwards: "4H 3H 2H AH" is stored as ids 1, 2, 3, 4. The face is forced down
        // whatever the text marked.
        it->IsOpened = false;
        piles[0].Cards.push_back(*it);
    }
    for (Card& c : waste) {
        c.IsOpened = true;
        piles[0].Cards.push_back(c);
    }
    return piles;
}

std::string Describe(const ICardTree& tree) {
    auto pileOf = [&](int id) {
        std::vector<std::string> names;
        const CardLink* root = tree.FindCardItem(id);
        // Follows the chain of first children upwards from the pile's root. A root that is not
        // found gives an empty pile instead of a crash.
        for (const CardLink* v = root ? root->GetFirstChildCard() : nullptr; v; v = v->GetFirstChildCard()) {
            bool markDown = id != BoardState::StockId && !v->IsOppened;
            // An open card on the stock gets a "^", which the board version never writes, so the
            // two texts are sure to differ.
            bool wrongStockFace = id == BoardState::StockId && v->IsOppened;
            names.push_back((markDown ? "#" : "") + CardName(v->Id) + (wrongStockFace ? "^" : ""));
        }
        return names;
    };
    std::string text = Line("stock", pileOf(BoardState::StockId));
    text += Line("waste", pileOf(BoardState::WasteId));
    for (int p = 1; p < BoardState::PileCount; ++p) {
        text += Line(PileNames[p], pileOf(p <= 4 ? BoardState::FoundationIds[p - 1] : BoardState::TableauIds[p - 5]));
    }
    return text;
}

std::string Describe(const BoardState& board) {
    const auto& piles = board.Piles();
    std::vector<std::string> stock, waste;
    // Undrawn cards are the face-down run at the front; a face-down card behind a drawn one
    // breaks the stock's order and shows up marked on the waste line.
    const auto& stockCards = piles[0].Cards;
    size_t drawn = 0;
    while (drawn < stockCards.size() && !stockCards[drawn].IsOpened) ++drawn;
    // Counts down without wrapping below zero: for drawn = 3 the body sees 2, 1 and 0, which puts
    // the next card to draw last again.
    for (size_t i = drawn; i-- > 0;) stock.push_back(CardName(stockCards[i].Id));
    for (size_t i = drawn; i < stockCards.size(); ++i) {
        waste.push_back((stockCards[i].IsOpened ? "" : "#") + CardName(stockCards[i].Id));
    }
    std::string text = Line("stock", stock) + Line("waste", waste);
    for (int p = 1; p < BoardState::PileCount; ++p) {
        std::vector<std::string> names;
        for (const Card& c : piles[p].Cards) names.push_back((c.IsOpened ? "" : "#") + CardName(c.Id));
        text += Line(PileNames[p], names);
    }
    return text;
}

}  // namespace BoardFixture
