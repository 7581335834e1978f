#pragma once

#include "rules/ScoringMode.h"

// What one card move is worth in a scoring mode, from where the card lies before the move and
// where it goes. The table's scored moves and the undo of a move replayed from the saved step
// log both work their points out here, so the two can never disagree.
struct MoveScore {
    static constexpr int MinorScore = 5;
    static constexpr int MajorScore = 10;

    // Uncovering a face-down column card.
    int exposure = 0;
    // Onto or off a foundation, or a waste card to a column.
    int move = 0;
    // Whether the move score is for a foundation move (it then sets the foundation mark).
    bool foundationMove = false;

    int Total() const { return exposure + move; }

    static MoveScore Of(ScoringMode mode, bool exposes, bool fromFoundation, bool toFoundation,
                        bool fromTableau, bool toTableau);
};
