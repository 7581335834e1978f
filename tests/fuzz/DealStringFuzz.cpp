// Deal strings come from the saved game and from `--deal`. The text before the first newline is
// the deal; each byte after it is one action of a player on the table it deals. A deal that
// parses must print back to itself, play without breaking the rules' own books, and undo back
// to the board it dealt.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "rules/DeckParse.h"
#include "rules/HeadlessTable.h"

using Fuzz::Check;

namespace {

// Each column's top face up, every other card face down.
bool DealtFaces(const std::vector<Card>& cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool top = i == 0 || i == 2 || i == 5 || i == 9 || i == 14 || i == 20 || i == 27;
        if (cards[i].IsOpened != top) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view input = Fuzz::Text(data, size);
    const size_t newline = input.find('\n');
    const std::string_view deal = input.substr(0, newline);
    const std::string_view actions = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    auto cards = DeckParse::Parse(deal);
    if (!cards) return 0;
    Check(cards->size() == static_cast<size_t>(DeckParse::DeckSize));
    const std::string printed = DeckParse::ToDealString(*cards);
    auto again = DeckParse::Parse(printed);
    Check(again && DeckParse::ToDealString(*again) == printed);

    const int drawCount = !actions.empty() && (actions[0] & 1) ? 3 : 1;
    const ScoringMode mode = !actions.empty() && (actions[0] & 2) ? ScoringMode::Vegas : ScoringMode::Standard;
    HeadlessTable table(*cards, mode, drawCount);
    const auto dealt = table.Game().Board().Piles();
    size_t steps = 0;
    for (unsigned char a : actions.substr(actions.empty() ? 0 : 1)) {
        if (++steps > 400) break;
        const int card = (a >> 2) % DeckParse::DeckSize + 1;
        switch (a & 3) {
            case 0:
                table.Tap(card);
                break;
            case 1:
                if (!table.Draw()) table.Recycle();
                break;
            case 2:
                table.Undo();
                break;
            default: {
                const auto hint = table.Hint();
                if (!hint.empty() && hint.front().Kind == MoveStepKind::Move)
                    table.Drop(hint.front().CardId, hint.front().TargetId);
                break;
            }
        }
    }
    // Every step the player made is undone: the board is the one that was dealt. A deal string
    // may lay any card face up, and the stock's cards are turned face down when drawn back, so
    // this holds for the faces a shuffle deals.
    for (int i = 0; i < 2000 && table.Undo(); ++i) {
    }
    if (DealtFaces(*cards)) Check(table.Game().Board().Piles() == dealt);
    return 0;
}
