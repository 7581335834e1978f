#pragma once

#include "rules/Card.h"

// What BoardState::Locate found for an id. LocatedCard points at the live card in its pile
// (valid until the board next changes), or is null when the id is no card.
struct CardLocation {
    int Id = -1;
    bool Found = false;
    bool IsPileRoot = false;
    bool IsFoundationRoot = false;
    bool IsTableauRoot = false;
    bool IsCard = false;
    bool InStock = false;
    bool InFoundation = false;
    bool InTableau = false;
    Card* LocatedCard = nullptr;
    int PileIndex = -1;
    int IndexInPile = -1;
    bool IsBottom = false;
    bool IsTop = false;
    int BelowId = -1;
};
