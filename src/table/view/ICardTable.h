#pragma once

#include <functional>

#include "engine/core/Vector.h"

class CardItem;

// What the card views ask of the table controller: the player's touches on cards and on the
// stock, the placement every card movement goes through, and the two things the column
// spacing reads. The controller implements it; the views never name it.
class ICardTable {
public:
    virtual ~ICardTable() = default;

    virtual void OnCardPress(CardItem& card) = 0;
    virtual void OnCardClick(CardItem& card) = 0;
    virtual void OnCardDragStart(CardItem& card) = 0;
    // The pointer's position on the canvas.
    virtual void OnCardDrag(Engine::Vec2 position) = 0;
    virtual void OnCardDragEnd(CardItem& card) = 0;
    virtual void OnDeckPress() = 0;
    virtual void OnDeckClick() = 0;
    virtual void OnDeckTurn() = 0;

    // Lays the card (with every card on it) onto the target and places it there.
    virtual void ShowMoveCard(CardItem& card, CardItem& target, bool animate, std::function<void()> onFinish) = 0;
    // Puts one card back where its parent's offset says.
    virtual void UpdateOffset(CardItem& card, bool animate) = 0;

    // The height a column may take, in the units of the column roots' parent.
    virtual float GameHeight() const = 0;
    // The table has been dealt or rebuilt and takes moves.
    virtual bool LoadSuccess() const = 0;
};
