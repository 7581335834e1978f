/*
 * Translates pointer events on a card into calls on the table. A press sets tapPending, a drag or
 * cancel clears it, and a release clicks only if it is still set. Covered waste cards shake
 * instead of starting a press or a drag.
 */
#include "table/view/CardTouchHandler.h"

#include "client/AudioPath.h"
#include "rules/CardLink.h"
#include "table/view/CardItem.h"
#include "table/view/ICardTable.h"
#include "table/view/TableSound.h"

CardTouchHandler::CardTouchHandler() {
    HandlePointerEvents(Engine::PointerDown | Engine::PointerUp | Engine::PointerBeginDrag | Engine::PointerDrag |
                        Engine::PointerEndDrag | Engine::PointerCancel);
}

void CardTouchHandler::Init(CardItem& card, ICardTable& table) {
    card_ = Engine::Handle<CardItem>(&card);
    // Held as a plain pointer, so the table must outlive its use here, while the card is held by a
    // handle that can be found empty.
    table_ = &table;
}

bool CardTouchHandler::CoveredInWaste() const {
    const CardItem* card = card_.Get();
    const CardItem* root = card ? card->FirstCard() : nullptr;
    // The pile is known by the id of its root card, and a child means another card lies on top.
    return root && root->Id() == CardLink::WasteId && card->HasChildCard();
}

void CardTouchHandler::OnPointerDown(const Engine::PointerEvent&) {
    CardItem* card = card_.Get();
    if (!card || !table_) return;
    if (CoveredInWaste()) {
        // Returning before tapPending is set means the release that follows makes no click.
        card->ShowShake();
        return;
    }
    table_->OnCardPress(*card);
    tapPending = true;
    TableSound::Play(AudioPath::CardTouch);
}

void CardTouchHandler::OnBeginDrag(const Engine::PointerEvent&) {
    CardItem* card = card_.Get();
    if (!card || !table_) return;
    if (CoveredInWaste()) {
        card->ShowShake();
        return;
    }
    // Cleared even when drags are disabled, so an attempted drag never ends as a tap.
    tapPending = false;
    if (enabled) table_->OnCardDragStart(*card);
}

void CardTouchHandler::OnDrag(const Engine::PointerEvent& e) {
    if (enabled && table_ && card_) table_->OnCardDrag(e.position);
}

void CardTouchHandler::OnEndDrag(const Engine::PointerEvent&) {
    CardItem* card = card_.Get();
    if (enabled && table_ && card) table_->OnCardDragEnd(*card);
}

void CardTouchHandler::OnPointerUp(const Engine::PointerEvent&) {
    if (!tapPending) return;
    // Cleared before the table is called, so one press gives at most one click.
    tapPending = false;
    CardItem* card = card_.Get();
    if (card && table_) table_->OnCardClick(*card);
}

void CardTouchHandler::OnPointerCancel(const Engine::PointerEvent&) { tapPending = false; }
