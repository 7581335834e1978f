#pragma once

// The model side of the table, as the commands change it.
class IModelReceiver {
public:
    virtual ~IModelReceiver() = default;

    // Moves the card and every card on it onto the pile of the target.
    virtual void Move(int cardId, int targetId) = 0;
    // Flips the card's face state.
    virtual void TurnCard(int cardId) = 0;
    // Draws one card from the stock, or puts the last drawn one back.
    virtual void ShiftDeck() = 0;
    virtual void UndoShiftDeck() = 0;
    // Opens or closes every stock card: false turns the waste back (a recycle), true undoes it.
    virtual void ReverseDeck(bool open) = 0;
    // Adds the points to the match score, which never goes below 0, and answers the amount
    // really applied, so that an undo takes back exactly that.
    virtual int Score(int points) = 0;
    virtual void SetThronCardMove(int cardId, bool on) = 0;
    virtual void SetCommunityCardMove(int cardId, bool on) = 0;
};
