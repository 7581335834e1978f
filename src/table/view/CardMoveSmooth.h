#pragma once

#include "engine/core/Behaviour.h"
#include "table/view/MoveSpeedType.h"

// The one speed setting every moving card reads: the table controller chooses a kind before
// each action, and the choice holds for every card that moves until the next choice.
class CardMoveSmooth : public Engine::Behaviour {
public:
    // Seconds of smoothing, roughly the time a card takes to close most of its way.
    float smoothTimeMove = 10;
    // A card this close to its place (parent units) is put on it.
    float distMove = 5;
    MoveSpeedType currentSpeedType = MoveSpeedType::Deal;

    float speedDeal = 0.07f;
    float speedDeck = 0.05f;
    float speedMove = 0.06f;
    float speedUndo = 0.06f;
    float speedHint = 0.12f;
    float speedAutoComplete = 0.05f;
    float speedSolution1x = 0.09f;
    float speedSolution2x = 0.06f;
    float speedSolution3x = 0.04f;

    // A value outside the nine kinds only records the kind.
    void SetMovingSpeed(MoveSpeedType kind);
    float GetSmoothSpeed() const { return smoothTimeMove; }
    float GetDistanceMove() const { return distMove; }
};
