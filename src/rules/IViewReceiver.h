#pragma once

// The card views of the table, as the commands change them.
class IViewReceiver {
public:
    virtual ~IViewReceiver() = default;

    // demo false: the card (with the cards on it) goes onto the target. demo true: the hint
    // demonstration, which flies the card to the target and back and changes nothing.
    virtual void MoveCard(int cardId, int targetId, bool animate, bool demo) = 0;
    virtual void TurnCard(int cardId, bool open, bool animate) = 0;
    virtual void ShakeCard(int cardId) = 0;
    // One card from the stock top to the waste top (forward), or back.
    virtual void ShiftDeck(bool forward) = 0;
    // The whole waste back onto the stock (back), or the whole stock onto the waste.
    virtual void TurnDeck(bool back) = 0;

    // False while a saved match is being replayed into a table that is not built yet.
    virtual bool LoadSuccess() const = 0;
};
