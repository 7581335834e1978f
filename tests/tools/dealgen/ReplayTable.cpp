/*
 * Deals a Klondike layout from a deal string and plays a written solution on it, refusing the
 * first action the rules do not allow. Play splits the text into tokens and hands each to Draw,
 * Recycle or Move, which check everything before they change a pile and answer with a reason or an
 * empty text. The stock and the waste share pile 0: undrawn cards lie face down at the front,
 * drawn ones face up at the back, with the waste top last. Draw, Recycle and Move all depend on
 * that order.
 */
#include "tools/dealgen/ReplayTable.h"

#include <algorithm>
#include <charconv>

namespace {

// Ids run from 1 in suits of 13, ace first, with the two red suits before the black ones: 26 is a
// red king (suit 1, rank 13), 40 a black ace (suit 3, rank 1).
int RankOf(int id) { return (id - 1) % 13 + 1; }
int SuitOf(int id) { return (id - 1) / 13; }
bool RedOf(int id) { return SuitOf(id) < 2; }

// The whole text must be the number, so "12x" and an empty text are refused.
bool ToInt(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Move relies on the -1 to tell a card id from a pile id.
int ReplayTable::IndexOf(int pileId) {
    if (pileId == -100) return 0;
    if (pileId <= -101 && pileId >= -111) return -100 - pileId;
    return -1;
}

std::optional<ReplayTable> ReplayTable::Deal(std::string_view text, int draw) {
    ReplayTable table;
    table.drawCount = draw;
    std::vector<Card> cards;
    size_t pos = 0;
    // The <= gives a trailing '*' one more, empty entry, which has no colon and is refused; an
    // empty text fails the same way.
    while (pos <= text.size()) {
        size_t end = text.find('*', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = text.substr(pos, end - pos);
        const size_t colon = entry.find(':');
        int id = 0;
        if (colon == std::string_view::npos || !ToInt(entry.substr(0, colon), id)) return std::nullopt;
        // The id stands before the first colon and the face flag after the last; anything between
        // them is ignored.
        cards.push_back({id, entry.substr(entry.rfind(':') + 1) == "1"});
        pos = end + 1;
    }
    if (cards.size() != 52) return std::nullopt;
    size_t next = 0;
    // Columns take 1 + 2 + ... + 7 = 28 entries, bottom card first, and the other 24 form the
    // stock. The last card of each column is turned up whatever its flag says.
    for (int column = 0; column < 7; ++column) {
        auto& pile = table.piles[5 + column];
        for (int k = 0; k <= column; ++k) pile.push_back(cards[next++]);
        pile.back().Open = true;
    }
    for (; next < 52; ++next) table.piles[0].push_back(cards[next]);
    return table;
}

int ReplayTable::Undrawn() const {
    int n = 0;
    for (const Card& card : piles[0]) n += !card.Open;
    return n;
}

std::string ReplayTable::Draw() {
    // A draw of three takes what is left when fewer than three remain.
    int n = drawCount == 3 ? std::min(3, Undrawn()) : std::min(1, Undrawn());
    if (n == 0) return "draw from an empty stock";
    auto& stock = piles[0];
    for (; n > 0; --n) {
        Card card = stock.front();
        stock.erase(stock.begin());
        card.Open = true;
        stock.push_back(card);
    }
    return {};
}

std::string ReplayTable::Recycle() {
    if (piles[0].empty() || Undrawn() > 0) return "recycle while the stock still holds cards";
    // Turning the cards over in place is enough: each draw moved the front card to the back, so
    // once all are drawn they lie in their first order again.
    for (Card& card : piles[0]) card.Open = false;
    return {};
}

std::string ReplayTable::Move(int cardId, int targetId) {
    // Where the card lies, and that the player can take it there.
    int from = -1, index = -1;
    for (int p = 0; p < 12 && from < 0; ++p)
        for (int i = 0; i < static_cast<int>(piles[p].size()); ++i)
            if (piles[p][i].Id == cardId) from = p, index = i;
    if (from < 0) return "no such card";
    const auto& source = piles[from];
    if (!source[index].Open) return "card is face down";
    // A column card may move with everything on top of it. No check of that run is needed, because
    // face-up column cards got there by a legal drop or were turned up as the top.
    const bool isTop = index + 1 == static_cast<int>(source.size());
    if (from == 0 && !isTop) return "only the waste top can be played";
    if (from >= 1 && from <= 4 && !isTop) return "only a foundation's top can be taken";

    // Where it goes: an empty pile's root or the face-up top card of a foundation or column.
    int to = IndexOf(targetId);
    const Card* target = nullptr;
    if (to >= 1) {
        if (!piles[to].empty()) return "pile root of a pile that is not empty";
    } else if (to == 0) {
        return "onto the stock";
    } else {
        for (int p = 1; p < 12 && to < 0; ++p)
            if (!piles[p].empty() && piles[p].back().Id == targetId) to = p, target = &piles[p].back();
        if (to < 0) return "target is not a pile top";
    }
    if (to == from) return "onto its own pile";

    const bool toFoundation = to <= 4;
    const int rank = RankOf(cardId);
    bool legal;
    // No target card means an empty pile: a foundation takes a lone ace of any suit, a column a
    // king with its run. Otherwise 12 may go onto 39, a red queen onto a black king.
    if (target == nullptr)
        legal = toFoundation ? rank == 1 && isTop : rank == 13;
    else if (toFoundation)
        legal = isTop && SuitOf(target->Id) == SuitOf(cardId) && RankOf(target->Id) + 1 == rank;
    else
        legal = RedOf(target->Id) != RedOf(cardId) && RankOf(target->Id) == rank + 1;
    if (!legal) return "the pile does not take the card";

    auto& sourcePile = piles[from];
    // Copy before erasing, or the run would be lost. The insert may also move the cards that
    // target points at, so target must not be used from here on.
    piles[to].insert(piles[to].end(), sourcePile.begin() + index, sourcePile.end());
    sourcePile.erase(sourcePile.begin() + index, sourcePile.end());
    if (from >= 5 && !sourcePile.empty()) sourcePile.back().Open = true;
    return {};
}

std::string ReplayTable::Play(std::string_view solution) {
    int position = 0;
    size_t pos = 0;
    while (pos < solution.size()) {
        size_t end = solution.find(' ', pos);
        if (end == std::string_view::npos) end = solution.size();
        const std::string_view token = solution.substr(pos, end - pos);
        pos = end + 1;
        std::string refused;
        if (token.empty()) {
            refused = "empty action";
        } else if (token[0] == 'D') {
            // "D" is one draw and "D24" is 24, yet either counts as one action in the reported
            // position. Draws made before a refused one stay made.
            int run = 1;
            if (token.size() > 1 && !ToInt(token.substr(1), run)) refused = "bad draw count";
            for (int k = 0; k < run && refused.empty(); ++k) refused = Draw();
        } else if (token == "R") {
            refused = Recycle();
        } else {
            const size_t arrow = token.find('>');
            int card = 0, target = 0;
            if (arrow == std::string_view::npos || !ToInt(token.substr(0, arrow), card) || !ToInt(token.substr(arrow + 1), target))
                refused = "bad move";
            else
                refused = Move(card, target);
        }
        if (!refused.empty()) return "action " + std::to_string(position) + " (" + std::string(token) + "): " + refused;
        ++position;
    }
    return {};
}

bool ReplayTable::IsWon() const {
    // A king on top proves a full foundation, since Move builds each one from its ace upward, one
    // rank at a time in suit.
    for (int p = 1; p <= 4; ++p)
        if (piles[p].empty() || RankOf(piles[p].back().Id) != 13) return false;
    return true;
}
