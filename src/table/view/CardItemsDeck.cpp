/*
 * Reports taps on the stock to the table and moves cards between the stock and waste piles. Tap
 * moves nothing itself: ShiftDeck and TurnDeck do that, both through the table's ShowMoveCard.
 * UpdateDeckOffsets then spaces the waste and decides which cards take clicks. Init has to come
 * first, since without a table these methods return early.
 */
#include "table/view/CardItemsDeck.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "table/view/CardItem.h"
#include "table/view/ICardTable.h"

CardItemsDeck::CardItemsDeck() { HandlePointerEvents(Engine::PointerClick); }

void CardItemsDeck::Init(ICardTable& table, std::function<ScoringMode()> mode) {
    // Kept as a plain pointer, so the table must outlive this object or be replaced by another
    // Init.
    table_ = &table;
    mode_ = std::move(mode);
}

CardItem* CardItemsDeck::InitDeck(int id) {
    CardItem* stock = deckHiddenContainer.Get();
    // The pile root is itself a card view, with -1 for suit and rank, so the first real card can
    // lie on it like on any other.
    if (stock) stock->InitCard(id, false, -1, -1);
    return stock;
}

CardItem* CardItemsDeck::InitDeckFaceUp(int id) {
    CardItem* waste = deckOpenedContainer.Get();
    if (waste) waste->InitCard(id, false, -1, -1);
    return waste;
}

void CardItemsDeck::SetDeckImage(bool allowed) {
    // Recorded even when the image or sprite is missing, so ShowsRefresh tells the last choice,
    // not what is drawn.
    refreshShown_ = allowed;
    if (Engine::Image* img = image.Get()) {
        const Engine::SpriteRef& sprite = allowed ? sprire_refresh : sprire_lock;
        if (sprite) img->SetSprite(sprite);
    }
}

void CardItemsDeck::OnPointerClick(const Engine::PointerEvent&) { Tap(); }

void CardItemsDeck::Tap() {
    CardItem* stock = deckHiddenContainer.Get();
    if (!table_ || !stock) return;
    table_->OnDeckPress();
    if (!stock->HasChildCard()) {
        table_->OnDeckTurn();
        return;
    }
    table_->OnDeckClick();
    // Cumulative Vegas never turns the waste back, so the stock shows the lock the moment it
    // runs out.
    if (mode_ && mode_() == ScoringMode::CumulativeVegasSet && !stock->HasChildCard()) SetDeckImage(false);
}

int CardItemsDeck::ShiftDeck(bool forward) {
    CardItem* stock = deckHiddenContainer.Get();
    CardItem* waste = deckOpenedContainer.Get();
    if (!table_ || !stock || !waste) return -1;
    CardItem& source = forward ? *stock : *waste;
    CardItem& destination = forward ? *waste : *stock;
    CardItem* card = source.GetChildesCard();
    // An empty pile gives its own root as the top card, hence the comparison with source.
    if (!card || card == &source) {
        Engine::Log::Error(std::string("[CardItemsDeck] no card to ") + (forward ? "draw" : "put back"));
        return -1;
    }
    CardItem* target = destination.GetChildesCard();
    // The card below must let go of its child, or it would still count as covered.
    if (CardItem* under = card->parentCard()) under->ChildCardNull();
    if (!card->isRoot()) card->OpenCard(forward);
    table_->ShowMoveCard(*card, *target, true, nullptr);
    return card->Id();
}

void CardItemsDeck::MoveAll(CardItem& source, CardItem& destination, bool open) {
    // The list is taken before anything moves, because each move changes the pile. Walking it from
    // the end reverses the order: A, B, C is laid down as C, B, A.
    std::vector<CardItem*> cards = source.GetChildCardsList();
    CardItem* target = &destination;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        CardItem* card = *it;
        table_->ShowMoveCard(*card, *target, true, nullptr);
        card->OpenCard(open);
        target = card;
    }
}

void CardItemsDeck::TurnDeck(bool back) {
    CardItem* stock = deckHiddenContainer.Get();
    CardItem* waste = deckOpenedContainer.Get();
    if (!table_ || !stock || !waste) return;
    if (back) {
        MoveAll(*waste, *stock, false);
    } else {
        MoveAll(*stock, *waste, true);
        UpdateDeckOffsets(false);
    }
}

void CardItemsDeck::UpdateDeckOffsets(bool animate) {
    CardItem* waste = deckOpenedContainer.Get();
    if (!table_ || !waste) return;
    const std::vector<CardItem*> cards = waste->GetChildCardsList();
    const size_t n = cards.size();
    for (size_t i = 0; i < n; ++i) {
        // With 5 cards, indexes 2, 3 and 4 are fanned. An offset places the card lying on its
        // owner, so card 2 stays at card 1's zero offset, card 3 stands 75 from card 2 and card 4
        // another 75 on. That is why all offsets are set before the first UpdateOffset.
        const bool fanned = n - 1 - i < static_cast<size_t>(FanCards);
        cards[i]->offsetForAllChildsOpened = fanned ? Engine::Vec2{FanStep, 0} : Engine::Vec2{0, 0};
    }
    for (CardItem* card : cards) table_->UpdateOffset(*card, animate);
    for (CardItem* card : cards) card->SetAllowClick(false);
    if (n > 0) cards.back()->SetAllowClick(true);
    // Stock cards never take the pointer: a tap there belongs to the stock place.
    if (CardItem* stock = deckHiddenContainer.Get()) {
        for (CardItem* card : stock->GetChildCardsList()) card->SetAllowClick(false);
    }
}
