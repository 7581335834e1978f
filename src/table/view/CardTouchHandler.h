#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class CardItem;
class ICardTable;

// Turns the pointer's events on one card into the table's card operations. A press and
// release without a drag is a tap; once a drag begins, the release is no tap.
class CardTouchHandler : public Engine::Behaviour {
public:
    CardTouchHandler();

    // Drags are ignored while false.
    bool enabled = true;
    bool tapPending = false;

    void Init(CardItem& card, ICardTable& table);
    CardItem* Card() const { return card_.Get(); }

protected:
    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnPointerUp(const Engine::PointerEvent& e) override;
    void OnBeginDrag(const Engine::PointerEvent& e) override;
    void OnDrag(const Engine::PointerEvent& e) override;
    void OnEndDrag(const Engine::PointerEvent& e) override;
    void OnPointerCancel(const Engine::PointerEvent& e) override;

private:
    // A waste card under another one is not the player's to take: it only shakes.
    bool CoveredInWaste() const;

    Engine::Handle<CardItem> card_;
    ICardTable* table_ = nullptr;
};
