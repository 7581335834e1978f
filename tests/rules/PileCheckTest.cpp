/*
 * Runs PileCheck::Fault over single hand-made piles and compares the whole message, so the
 * wording, the pile id and the card named are all part of what is tested. Foundations, columns,
 * stock and waste each have good piles here, and the first two also have broken ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/PileCheck.h"

namespace {

// Ids: hearts 1-13, diamonds 14-26 (red), clubs 27-39, spades 40-52 (black).
PileRecord Pile(int id, std::vector<std::pair<int, bool>> cards) {
    // The two middle fields are 0 in each record, so the expected faults can rest on the card's id
    // and open flag alone.
    PileRecord pile{id, {}};
    for (auto [card, open] : cards) pile.cards.push_back({card, 0, 0, open});
    return pile;
}

TEST(PileCheck, EachPileKindHoldsItsOwnRules) {
    struct Case {
        const char* name;
        PileRecord pile;
        std::string fault;
    };
    // Cards are listed from the bottom of the pile up, and the lowest faulty card is the one
    // reported: in 26, 12, 13, 14 both 12 and 14 lie face down on a face-up card, but 12 is named.
    // Consecutive ids are not enough on a foundation, since 13 is the king of one suit and 14 the
    // ace of the next; that pile already fails at 13, which is no ace.
    const std::vector<Case> cases{
        {"an empty foundation", Pile(-101, {}), ""},
        {"a foundation from its ace", Pile(-101, {{14, true}, {15, true}, {16, true}}), ""},
        {"a whole suit", Pile(-104, {{40, true}, {41, true}, {42, true}, {43, true}, {44, true}, {45, true},
                                     {46, true}, {47, true}, {48, true}, {49, true}, {50, true}, {51, true},
                                     {52, true}}),
         ""},
        {"a king on an empty foundation", Pile(-102, {{52, true}}),
         "pile -102: card 52 starts a foundation but is no ace"},
        {"a foundation card face down", Pile(-103, {{27, true}, {28, false}}),
         "pile -103: card 28 lies face down on a foundation"},
        {"another suit on a foundation", Pile(-101, {{1, true}, {15, true}}),
         "pile -101: card 15 does not follow card 1 on a foundation"},
        {"a rank skipped", Pile(-101, {{1, true}, {3, true}}), "pile -101: card 3 does not follow card 1 on a foundation"},
        {"the king after the ace of the next suit", Pile(-101, {{13, true}, {14, true}}),
         "pile -101: card 13 starts a foundation but is no ace"},
        {"a dealt column", Pile(-111, {{5, false}, {6, false}, {7, true}}), ""},
        {"a column with a run", Pile(-105, {{9, false}, {26, true}, {38, true}, {11, true}, {36, true}}), ""},
        {"a column turned down whole", Pile(-106, {{9, false}, {26, false}}), ""},
        {"a face-up card under a face-down one", Pile(-107, {{33, true}, {10, false}, {26, true}}),
         "pile -107: card 10 lies face down on face-up card 33"},
        {"face down on face up twice over", Pile(-108, {{26, true}, {12, false}, {13, true}, {14, false}}),
         "pile -108: card 12 lies face down on face-up card 26"},
        {"the stock takes any order", Pile(-100, {{52, true}, {1, false}, {30, true}}), ""},
        {"the waste takes any order", Pile(-300, {{52, false}, {1, true}}), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PileCheck::Fault(c.pile), c.fault) << c.name;
}

}  // namespace
