// Deal strings come from the saved game and from `--deal`. The text before the first newline is
// the deal; each byte after it is one action of a player on the table it deals. A deal that
// parses must print back to itself and play without breaking the rules' own books.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "rules/DeckParse.h"
#include "rules/HeadlessTable.h"

using Fuzz::Check;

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
    while (table.Undo()) {
    }
    return 0;
}
