/*
 * Checks how a deal string of 52 entries joined by "*" becomes cards and is written back. Entries,
 * Join and WithEntry take the known first deal apart and put it together with one entry changed,
 * so a refused text usually differs from a good deal in a single spot. A refusal must return no
 * cards and log its reason, and a shuffled deck must survive the trip to text and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDeals.h"
#include "engine/core/Log.h"
#include "foundation/util/Random.h"
#include "rules/BoardState.h"
#include "rules/DeckParse.h"

using namespace TestDeals;

namespace {

// Text after the last separator counts as an entry even when nothing is there. A text with a
// trailing "*" therefore splits into one entry more.
std::vector<std::string> Entries(std::string_view text) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (true) {
        size_t at = text.find('*', start);
        entries.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return entries;
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& entries) {
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? "*" : "") + entries[i];
    return text;
}

// The first deal with one entry replaced.
std::string WithEntry(size_t index, const std::string& entry) {
    // The index counts from 0 while the parser's messages count from 1, so a change at index 4 is
    // reported as entry 5.
    std::vector<std::string> entries = Entries(FirstDeal);
    entries[index] = entry;
    return Join(entries);
}

}  // namespace

TEST(DeckParse, ReadsEveryEntryInOrder) {
    auto cards = DeckParse::Parse(FirstDeal);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 52u);
    // Card takes id, rank, suit and open flag, whereas a link in the tree takes the suit before
    // the rank. Here 2 * 13 + 3 = 29.
    EXPECT_EQ((*cards)[0], Card(29, 3, 2, true));
    EXPECT_EQ((*cards)[1], Card(13, 13, 0, false));
    EXPECT_EQ((*cards)[51], Card(44, 5, 3, false));
}

TEST(DeckParse, OnlyAOneOpensACard) {
    // An odd open flag does not refuse the deal, unlike a bad id, rank or suit; the card merely
    // stays face down. Even "01" is not read as the number 1.
    for (const char* opened : {"true", "01", "", " 1", "2"}) {
        auto cards = DeckParse::Parse(WithEntry(0, std::string("29:3:2:") + opened));
        ASSERT_TRUE(cards) << opened;
        EXPECT_FALSE((*cards)[0].IsOpened) << opened;
    }
}

TEST(DeckParse, RefusesWhatIsNoWholeDeck) {
    std::vector<std::string> entries = Entries(FirstDeal);
    std::vector<std::string> fewer(entries.begin(), entries.end() - 1);
    std::vector<std::string> more = entries;
    more.push_back("29:3:2:0");
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The out-of-range rows keep id = suit * 13 + rank intact, so that the range check alone can
    // refuse them: 40 is 2 * 13 + 14, and -10 is -1 * 13 + 3. The repeated card works because the
    // first entry already holds id 29.
    const Case cases[] = {
        {"empty text", "", "1 entries instead of 52"},
        {"51 entries", Join(fewer), "51 entries instead of 52"},
        {"53 entries", Join(more), "53 entries instead of 52"},
        {"trailing separator", std::string(FirstDeal) + "*", "53 entries"},
        {"three fields", WithEntry(4, "10:10:0"), "entry 5: 3 fields instead of 4"},
        {"five fields", WithEntry(4, "10:10:0:0:0"), "entry 5: 5 fields instead of 4"},
        {"letters", WithEntry(0, "x:3:2:1"), "entry 1: id, rank and suit must be whole numbers"},
        {"a fraction", WithEntry(0, "29:3.0:2:1"), "whole numbers"},
        {"a space", WithEntry(0, " 29:3:2:1"), "whole numbers"},
        {"an empty field", WithEntry(0, "29::2:1"), "whole numbers"},
        {"rank 0", WithEntry(0, "26:0:2:1"), "rank 0 out of 1 to 13"},
        {"rank 14", WithEntry(0, "40:14:2:1"), "rank 14 out of 1 to 13"},
        {"suit 4", WithEntry(0, "55:3:4:1"), "suit 4 out of 0 to 3"},
        {"suit -1", WithEntry(0, "-10:3:-1:1"), "suit -1 out of 0 to 3"},
        {"id and card disagree", WithEntry(0, "30:3:2:1"), "id 30 is not suit * 13 + rank"},
        {"a card twice", WithEntry(51, "29:3:2:0"), "entry 52: id 29 appears twice"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(DeckParse::Parse(c.text)) << c.what;
        EXPECT_TRUE(log.Contains("[DeckParse] deal refused")) << c.what;
        EXPECT_TRUE(log.Contains(c.reason)) << c.what << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

TEST(DeckParse, DealStringRoundTrips) {
    EXPECT_EQ(DeckParse::ToDealString(*DeckParse::Parse(FirstDeal)), FirstDeal);
    // A fixed seed gives the same shuffle on each run, so a failure can be repeated.
    Random::Seed(11);
    BoardState shuffled;
    std::string text = DeckParse::ToDealString(shuffled.GetInitialCards());
    auto cards = DeckParse::Parse(text);
    ASSERT_TRUE(cards);
    EXPECT_EQ(*cards, shuffled.GetInitialCards());
    // Exactly the seven column tops are face up in a string the game writes.
    int opened = 0;
    for (const Card& c : *cards) opened += c.IsOpened;
    EXPECT_EQ(opened, 7);
}
