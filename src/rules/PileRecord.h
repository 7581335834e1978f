#pragma once

#include <vector>

#include "rules/StepRecord.h"

// A pile of the board snapshot (pile id, cards bottom to top), or the step log (id 0).
struct PileRecord {
    int id = 0;
    std::vector<StepRecord> cards;

    bool operator==(const PileRecord&) const = default;
};
