/*
 * Checks the board model without any views: dealing, finding cards, moving runs, turning and
 * rotating cards, and going back to the deal. Boards come either from a fixed full deal or from
 * small fixture texts, and are compared by their card ids or by their text form. Piles are
 * addressed in two ways that must not be mixed up: by index, 0 for the stock, 1 to 4 for
 * foundations and 5 to 11 for columns, and by negative id, -100 to -111 in the same order. Card
 * ids are positive, so one id parameter can name either a card or a pile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BoardFixture.h"
#include "TestDeals.h"
#include "engine/core/Log.h"
#include "foundation/util/Random.h"
#include "rules/BoardState.h"
#include "rules/DeckParse.h"

using namespace TestDeals;

namespace {

BoardState FirstDealBoard() { return BoardState(*DeckParse::Parse(FirstDeal)); }

std::vector<int> Ids(const CardPile& pile) {
    std::vector<int> ids;
    for (const Card& c : pile.Cards) ids.push_back(c.Id);
    return ids;
}

}  // namespace

TEST(BoardState, DealsColumnsThenStockInDealOrder) {
    BoardState board = FirstDealBoard();
    const auto& piles = board.Piles();
    EXPECT_EQ(Ids(piles[5]), (std::vector<int>{29}));
    EXPECT_EQ(Ids(piles[6]), (std::vector<int>{13, 48}));
    EXPECT_FALSE(piles[6].Cards[0].IsOpened);
    EXPECT_TRUE(piles[6].Cards[1].IsOpened);
    EXPECT_EQ(piles[11].Cards.size(), 7u);
    // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52 for the stock.
    ASSERT_EQ(piles[0].Cards.size(), 24u);
    EXPECT_EQ(piles[0].Cards.front().Id, 34);
    EXPECT_EQ(piles[0].Id, BoardState::StockId);
    for (int f = 1; f <= 4; ++f) EXPECT_TRUE(piles[f].Cards.empty());
    for (const Card& c : piles[0].Cards) EXPECT_FALSE(c.IsOpened);
}

// Dealing turns up the top card of each column and leaves the other faces as given. All cards
// start face down except card 13, which lies under a top, so both halves of the rule can be seen.
TEST(BoardState, DealOpensColumnTopsAndKeepsOtherFaces) {
    std::vector<Card> cards = *DeckParse::Parse(FirstDeal);
    for (Card& c : cards) c.IsOpened = false;
    cards[1].IsOpened = true;  // card 13, under the top of column 2
    BoardState board(cards);
    for (int p = BoardState::FirstTableau; p <= BoardState::LastTableau; ++p) {
        EXPECT_TRUE(board.Piles()[p].Cards.back().IsOpened) << "column " << p - 4;
    }
    EXPECT_TRUE(board.Piles()[6].Cards[0].IsOpened);
    // The bottom card of column 3 was given face down and is no top, so it stays down.
    EXPECT_FALSE(board.Piles()[7].Cards[0].IsOpened);
}

TEST(BoardState, ShortCardListIsLoggedAndDealtWithoutFault) {
    Engine::LogCapture log;
    std::vector<Card> cards = *DeckParse::Parse(FirstDeal);
    cards.resize(10);
    BoardState board(cards);
    EXPECT_TRUE(log.Contains("a deal needs 52 cards, got 10"));
    // Ten cards fill the first four columns exactly, 1 + 2 + 3 + 4, so column 5 and the stock get
    // nothing.
    EXPECT_EQ(board.Piles()[8].Cards.size(), 4u);
    EXPECT_TRUE(board.Piles()[9].Cards.empty());
    EXPECT_TRUE(board.Piles()[0].Cards.empty());
}

// An id can name a foundation or column root, a card, or nothing. The stock's own id, -100, is not
// found as a root although the pile exists, so code that handles it must compare the id itself.
TEST(BoardState, LocateAnswersRootsCardsAndNothing) {
    BoardState board = FirstDealBoard();
    struct Case {
        int id;
        bool found, pileRoot, foundationRoot, tableauRoot, isCard;
        int pileIndex, indexInPile, belowId;
        bool bottom, top;
    };
    // The card under a bottom card is given as the pile's id: 13 lies lowest in column 2, so its
    // BelowId is -106, while 48 above it has 13. For roots and unknown ids both IndexInPile and
    // BelowId are -1.
    const Case cases[] = {
        {-101, true, true, true, false, false, 1, -1, -1, false, false},
        {-111, true, true, false, true, false, 11, -1, -1, false, false},
        {-100, false, false, false, false, false, -1, -1, -1, false, false},
        {-300, false, false, false, false, false, -1, -1, -1, false, false},
        {13, true, false, false, false, true, 6, 0, -106, true, false},
        {48, true, false, false, false, true, 6, 1, 13, false, true},
        {34, true, false, false, false, true, 0, 0, -100, true, false},
        {99, false, false, false, false, false, -1, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        CardLocation loc = board.Locate(c.id);
        // Names the id in each failure message, since all rows share the same checks.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(loc.Found, c.found);
        EXPECT_EQ(loc.IsPileRoot, c.pileRoot);
        EXPECT_EQ(loc.IsFoundationRoot, c.foundationRoot);
        EXPECT_EQ(loc.IsTableauRoot, c.tableauRoot);
        EXPECT_EQ(loc.IsCard, c.isCard);
        EXPECT_EQ(loc.PileIndex, c.pileIndex);
        EXPECT_EQ(loc.IndexInPile, c.indexInPile);
        EXPECT_EQ(loc.BelowId, c.belowId);
        EXPECT_EQ(loc.IsBottom, c.bottom);
        EXPECT_EQ(loc.IsTop, c.top);
        EXPECT_EQ(loc.InStock, c.pileIndex == 0 && c.isCard);
        // The pointer is set for cards only, so callers must test IsCard or the pointer before
        // using it.
        EXPECT_EQ(loc.LocatedCard != nullptr, c.isCard);
        if (c.isCard) {
            EXPECT_EQ(loc.LocatedCard->Id, c.id);
        }
    }
}

// LocatedCard points into the board's own pile and is no copy, so a flag written through it
// changes the board.
TEST(BoardState, LocatedCardIsTheLiveCard) {
    BoardState board = FirstDealBoard();
    board.Locate(13).LocatedCard->ThronMoved = true;
    EXPECT_TRUE(board.Piles()[6].Cards[0].ThronMoved);
    board.ToggleOpened(13);
    EXPECT_TRUE(board.Piles()[6].Cards[0].IsOpened);
    // An unknown id is ignored without an error.
    board.ToggleOpened(99);  // nothing to toggle
}

// A move takes the named card and everything above it, in the same order. The model does not judge
// the rules of play: here a 5 goes onto an empty foundation, so legality has to be checked by the
// caller.
TEST(BoardState, MoveCardsTakesTheRunOntoAnotherPile) {
    BoardState board(BoardFixture::Parse("t1: #KS 5H 4C 3H\nf2: 2D"));
    ASSERT_TRUE(board.MoveCards(Id("5H"), -101));
    EXPECT_EQ(Ids(board.Piles()[1]), (std::vector<int>{Id("5H"), Id("4C"), Id("3H")}));
    EXPECT_EQ(Ids(board.Piles()[5]), (std::vector<int>{Id("KS")}));
    ASSERT_TRUE(board.MoveCards(Id("4C"), Id("2D")));  // onto any card of the target pile
    EXPECT_EQ(Ids(board.Piles()[2]), (std::vector<int>{Id("2D"), Id("4C"), Id("3H")}));
}

// A refused move answers false and must leave the board as it was. A run cannot go onto its own
// pile, whether the target is a card in it or the pile's root.
TEST(BoardState, MoveCardsRefusesAndChangesNothing) {
    const char* fixture = "t1: #KS 5H 4C\nt2: 9D\nstock: 2C";
    struct Case {
        const char* what;
        int from, to;
    };
    const Case cases[] = {
        {"card onto itself", Id("5H"), Id("5H")},
        {"from a pile id", -105, -106},
        {"onto a card of its own pile", Id("4C"), Id("KS")},
        {"onto its own pile root", Id("5H"), -105},
        {"unknown card", 99, -106},
        {"unknown target", Id("5H"), 99},
        {"stock card onto the stock", Id("2C"), -100},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a move that wrongly succeeds cannot disturb the cases after
        // it.
        BoardState board(BoardFixture::Parse(fixture));
        EXPECT_FALSE(board.MoveCards(c.from, c.to)) << c.what;
        EXPECT_EQ(BoardFixture::Describe(board), BoardFixture::Describe(BoardState(BoardFixture::Parse(fixture))))
            << c.what;
    }
}

TEST(BoardState, StockBottomCardGoesBackOntoTheStockId) {
    // The only card of the stock, drawn: it lies on the stock's own id, which is where an
    // undo of its move sends it back.
    BoardState board(BoardFixture::Parse("waste: 7C\nt1: 8D"));
    EXPECT_EQ(board.Locate(Id("7C")).BelowId, BoardState::StockId);
    // Takes the only stock card away. No card is left there to name as a target, so the way back
    // must use the pile's id. That id is accepted here because the card comes from another pile.
    ASSERT_TRUE(board.MoveCards(Id("7C"), Id("8D")));
    EXPECT_TRUE(board.Piles()[0].Cards.empty());
    ASSERT_TRUE(board.MoveCards(Id("7C"), BoardState::StockId));
    EXPECT_EQ(Ids(board.Piles()[0]), (std::vector<int>{Id("7C")}));
    EXPECT_EQ(Ids(board.Piles()[5]), (std::vector<int>{Id("8D")}));
}

TEST(BoardState, MoveToPileEndsRotateOneCard) {
    BoardState board(BoardFixture::Parse("stock: 4H 3H 2H AH"));  // AH drawn first
    EXPECT_EQ(Ids(board.Piles()[0]), (std::vector<int>{1, 2, 3, 4}));
    // Id 4 goes from the end to the front and the others keep their order, one place further back;
    // MoveToPileEnd then restores the row exactly.
    ASSERT_TRUE(board.MoveToPileStart(4));
    EXPECT_EQ(Ids(board.Piles()[0]), (std::vector<int>{4, 1, 2, 3}));
    ASSERT_TRUE(board.MoveToPileEnd(4));
    EXPECT_EQ(Ids(board.Piles()[0]), (std::vector<int>{1, 2, 3, 4}));
    // Only cards can be rotated: a pile's id is refused just like an unknown one.
    EXPECT_FALSE(board.MoveToPileEnd(-101));
    EXPECT_FALSE(board.MoveToPileStart(99));
}

TEST(BoardState, DealIdsAndResetSurvivePlay) {
    BoardState board = FirstDealBoard();
    std::vector<int> dealt;
    std::vector<Card> cards = *DeckParse::Parse(FirstDeal);
    for (const Card& c : cards) dealt.push_back(c.Id);
    std::string atDeal = BoardFixture::Describe(board);

    // Id 14 is 1 * 13 + 1, an ace of suit 1. Together with the turned card and the rotated stock,
    // this disturbs columns, faces and stock order before the reset.
    ASSERT_TRUE(board.MoveCards(14, -101));  // the ace of column 4
    board.ToggleOpened(32);
    board.MoveToPileEnd(34);
    // The ids follow the order of the deal, not where the cards lie now.
    EXPECT_EQ(board.GetDealIds(), dealt);
    // Makes sure play really changed the table; otherwise the check after the reset would prove
    // nothing.
    EXPECT_NE(BoardFixture::Describe(board), atDeal);

    board.ResetToDeal();
    EXPECT_EQ(BoardFixture::Describe(board), atDeal);
    EXPECT_EQ(board.Piles(), board.InitialPiles());
    EXPECT_EQ(board.GetInitialCards()[0], Card(29, 3, 2, true));
    EXPECT_EQ(board.PileSize(0), 24);
    // Index 12 is one past the last column, and PileSize answers 0 for it instead of reading
    // outside the array.
    EXPECT_EQ(board.PileSize(12), 0);
}

TEST(BoardState, FreshShuffledBoardHoldsTheWholeDeckAndFollowsTheSeed) {
    Random::Seed(7);
    BoardState a;
    // Seeding again starts the same random sequence over, so the second shuffle must match the
    // first.
    Random::Seed(7);
    BoardState b;
    EXPECT_EQ(a.GetDealIds(), b.GetDealIds());
    std::vector<int> ids = a.GetDealIds();
    std::sort(ids.begin(), ids.end());
    // Once sorted, the ids must be exactly 1 to 52, which rules out both a missing card and a
    // double one.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(ids[i], i + 1);
    // Ties id, suit and rank together: id 29 is 2 * 13 + 3, so suit 2 and rank 3.
    for (const Card& c : a.GetInitialCards()) EXPECT_EQ(c.Id, c.Suit * 13 + c.Rank);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(a.PileSize(5 + k), k + 1);
        EXPECT_TRUE(a.Piles()[5 + k].Cards.back().IsOpened);
    }
}

TEST(BoardState, PileLayoutNamesEveryPile) {
    PileLayout layout = FirstDealBoard().GetPileLayout();
    EXPECT_EQ(layout.NoneId, -1);
    // Pile ids are negative and card ids run from 1 to 52, so neither can be taken for the other,
    // and -1 for "none" matches no pile.
    EXPECT_EQ(layout.StockId, -100);
    EXPECT_EQ(layout.FoundationIds, (std::array<int, 4>{-101, -102, -103, -104}));
    EXPECT_EQ(layout.TableauIds, (std::array<int, 7>{-105, -106, -107, -108, -109, -110, -111}));
}

// Colour, ace and king are worked out from suit and rank and not stored by the caller: suit 2 is
// black, suit 1 red, rank 1 an ace and rank 13 a king.
TEST(Card, TextFormAndDerivedFlags) {
    EXPECT_EQ(Card(29, 3, 2, true).ToString(),
              "[Card: Id=29, Rank=3, Suit=2, IsOpened=True, IsRed=False, IsAce=False, IsKing=False]");
    EXPECT_EQ(Card(14, 1, 1).ToString(),
              "[Card: Id=14, Rank=1, Suit=1, IsOpened=False, IsRed=True, IsAce=True, IsKing=False]");
    Card king(26, 13, 1, true, true, true);
    EXPECT_TRUE(king.IsKing());
    // A clone keeps the move marks as well, not just the card's identity and face.
    EXPECT_TRUE(king.Clone().ThronMoved);
    EXPECT_FALSE(Card(1, 1, 0, true).CommunityMoved);
}
