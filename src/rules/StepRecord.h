#pragma once

// One card of a saved pile, or one logged player step: a move (card, the view that received
// it, the view it left, whether that view was face up), a draw (-99, -99, cards drawn, false)
// or a recycle of the waste (0, 0, 0, false).
struct StepRecord {
    int id = 0;
    int bestPlaceId = 0;
    int parentID = 0;
    bool isOpen = false;

    bool IsDraw() const { return id == -99 && bestPlaceId == -99; }
    bool IsRecycle() const { return id == 0 && bestPlaceId == 0; }

    bool operator==(const StepRecord&) const = default;
};
