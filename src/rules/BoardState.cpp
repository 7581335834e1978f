/*
 * Holds the cards of one table in twelve piles and moves them by id, without judging whether a
 * move is legal. Cards and piles share one id space, pile ids being negative and the ids of a
 * fresh deck positive, so a move can name either as its target. Locate turns an id into a pile and
 * position, and the moving and flipping methods build on it. The constructors also fill a second
 * copy of the piles, which ResetToDeal and the methods that list the deal read.
 */
#include "rules/BoardState.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/util/ListUtil.h"

BoardState::BoardState() {
    std::vector<Card> deck;
    deck.reserve(52);
    for (int suit = 0; suit < 4; ++suit) {
        // Ids run from 1 to 52 before the shuffle: suit 0 rank 1 gets 1, suit 1 rank 1 gets 14,
        // suit 3 rank 13 gets 52.
        for (int rank = 1; rank <= 13; ++rank) deck.emplace_back(++nextCardId_, rank, suit);
    }
    ListUtil::Shuffle(deck);
    Deal(std::move(deck));
}

BoardState::BoardState(std::vector<Card> dealOrder) { Deal(std::move(dealOrder)); }

// Clone comes through here, so a clone's initial table is the position at the moment of copying,
// and ResetToDeal on it returns there, not to the original deal.
BoardState::BoardState(const PileArray& piles) : piles_(piles), initialPiles_(piles) {}

void BoardState::Deal(std::vector<Card> dealOrder) {
    // A wrong count is logged but still dealt, which is why the loops below also check how many
    // cards are left.
    if (dealOrder.size() != 52) {
        Engine::Log::Error("[BoardState] a deal needs 52 cards, got " +
                           std::to_string(dealOrder.size()));
    }
    std::array<std::vector<Card>, TableauCount> columns;
    size_t taken = 0;
    for (int k = 0; k < TableauCount; ++k) {
        // Column k takes k + 1 cards in a row, 1 + 2 + ... + 7 = 28, which leaves 24 of 52 for the
        // stock. Only 10 cards would fill the first four columns and leave the rest empty.
        for (int n = 0; n <= k && taken < dealOrder.size(); ++n) columns[k].push_back(dealOrder[taken++]);
    }
    dealOrder.erase(dealOrder.begin(), dealOrder.begin() + static_cast<std::ptrdiff_t>(taken));

    piles_[StockIndex] = CardPile(StockId, std::move(dealOrder));
    for (int f = 0; f < FoundationCount; ++f) piles_[FirstFoundation + f] = CardPile(FoundationIds[f]);
    for (int k = 0; k < TableauCount; ++k) {
        // Only the last card of a column is turned up; the check keeps back() off a column that a
        // short deal left empty.
        if (!columns[k].empty()) columns[k].back().IsOpened = true;
        piles_[FirstTableau + k] = CardPile(TableauIds[k], std::move(columns[k]));
    }
    initialPiles_ = piles_;
}

// Looks at foundation and column ids first, then at the cards of every pile; Found is set only on
// a match. LocatedCard points into the pile's vector, so adding or removing cards there can make
// it stale.
CardLocation BoardState::Locate(int id) {
    CardLocation loc;
    for (int p = FirstFoundation; p <= LastFoundation; ++p) {
        if (piles_[p].Id == id) {
            loc.Found = loc.IsPileRoot = loc.IsFoundationRoot = true;
            loc.PileIndex = p;
            loc.Id = id;
            return loc;
        }
    }
    for (int p = FirstTableau; p <= LastTableau; ++p) {
        if (piles_[p].Id == id) {
            loc.Found = loc.IsPileRoot = loc.IsTableauRoot = true;
            loc.PileIndex = p;
            loc.Id = id;
            return loc;
        }
    }
    for (int p = 0; p < PileCount; ++p) {
        auto& cards = piles_[p].Cards;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].Id != id) continue;
            loc.Found = loc.IsCard = true;
            loc.Id = id;
            loc.LocatedCard = &cards[i];
            loc.PileIndex = p;
            loc.IndexInPile = static_cast<int>(i);
            loc.InStock = p == StockIndex;
            loc.InFoundation = p >= FirstFoundation && p <= LastFoundation;
            loc.InTableau = p >= FirstTableau && p <= LastTableau;
            loc.IsBottom = i == 0;
            loc.IsTop = i + 1 == cards.size();
            // The bottom card reports its pile's id instead of a card's. With cards 8 and 9 in the
            // first column, 9 gives 8 and 8 gives -105, so the value can serve as the MoveCards
            // target that puts a card back.
            loc.BelowId = i == 0 ? piles_[p].Id : cards[i - 1].Id;
            return loc;
        }
    }
    return loc;
}

// Moves the card together with all cards after it, in the same order, to the end of the target
// pile. A card given as the target merely names its pile, wherever in it that card lies. False
// means nothing moved.
bool BoardState::MoveCards(int fromId, int toId) {
    if (fromId == toId) return false;
    CardLocation from = Locate(fromId);
    if (!from.Found || !from.IsCard) return false;
    int targetPile = -1;
    // The stock's own id is no pile root for Locate, but a card drawn from a stock of one card
    // goes back there on undo, so it must be a valid destination here.
    if (toId == StockId) {
        targetPile = StockIndex;
    } else {
        CardLocation to = Locate(toId);
        if (!to.Found) return false;
        targetPile = to.PileIndex;
    }
    // Beyond being pointless, a move within one pile would insert a vector's own elements into
    // itself, which the iterators below do not survive.
    if (targetPile == from.PileIndex) return false;

    auto& source = piles_[from.PileIndex].Cards;
    auto& target = piles_[targetPile].Cards;
    auto first = source.begin() + from.IndexInPile;
    target.insert(target.end(), first, source.end());
    source.erase(first, source.end());
    return true;
}

bool BoardState::MoveToPileEnd(int id) {
    CardLocation loc = Locate(id);
    if (!loc.IsCard) return false;
    auto& cards = piles_[loc.PileIndex].Cards;
    // Copied before the erase, which shifts the later cards into its place. Unlike MoveCards, this
    // takes the single card and leaves those after it.
    Card card = cards[loc.IndexInPile];
    cards.erase(cards.begin() + loc.IndexInPile);
    cards.push_back(card);
    return true;
}

bool BoardState::MoveToPileStart(int id) {
    CardLocation loc = Locate(id);
    if (!loc.IsCard) return false;
    auto& cards = piles_[loc.PileIndex].Cards;
    Card card = cards[loc.IndexInPile];
    cards.erase(cards.begin() + loc.IndexInPile);
    cards.insert(cards.begin(), card);
    return true;
}

void BoardState::ToggleOpened(int id) {
    CardLocation loc = Locate(id);
    // A pile id has no card to point to, so nothing is flipped for it or for an unknown id.
    if (loc.LocatedCard) loc.LocatedCard->IsOpened = !loc.LocatedCard->IsOpened;
}

int BoardState::PileSize(int pileIndex) const {
    if (pileIndex < 0 || pileIndex >= PileCount) return 0;
    return static_cast<int>(piles_[pileIndex].Cards.size());
}

std::vector<int> BoardState::GetDealIds() const {
    std::vector<int> ids;
    for (const Card& c : GetInitialCards()) ids.push_back(c.Id);
    return ids;
}

// Columns first, then the stock, is the order Deal takes cards in, so a full deal comes back in
// its original order.
std::vector<Card> BoardState::GetInitialCards() const {
    std::vector<Card> cards;
    for (int p = FirstTableau; p <= LastTableau; ++p) {
        for (const Card& c : initialPiles_[p].Cards) cards.push_back(c);
    }
    for (const Card& c : initialPiles_[StockIndex].Cards) cards.push_back(c);
    return cards;
}

PileLayout BoardState::GetPileLayout() const {
    PileLayout layout;
    layout.NoneId = NoId;
    layout.StockId = StockId;
    layout.FoundationIds = FoundationIds;
    layout.TableauIds = TableauIds;
    return layout;
}
