/*
 * Describes a suggested action as a kind and up to two ids, where -1 stands for an id not given.
 * Steps are equal when all three fields match.
 */
#pragma once

enum class MoveStepKind {
    Nothing = 0,
    Move = 1,
    TurnCard = 2,
    ShiftDeckOnce = 3,
    ShiftDeckTwice = 4,
    ShiftDeckThird = 5,
    ReverseDeck = 6,
};

// One step a hint suggests.
struct MoveStep {
    MoveStepKind Kind = MoveStepKind::Nothing;
    int CardId = -1;
    int TargetId = -1;

    MoveStep() = default;
    explicit MoveStep(MoveStepKind kind) : Kind(kind) {}
    MoveStep(MoveStepKind kind, int cardId, int targetId = -1)
        : Kind(kind), CardId(cardId), TargetId(targetId) {}

    bool operator==(const MoveStep&) const = default;
};
