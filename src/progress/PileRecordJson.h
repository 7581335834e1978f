#pragma once

#include <memory>

#include "json/JToken.h"
#include "rules/PileRecord.h"
#include "rules/StepRecord.h"

// The saved form of the board snapshot's piles and of the step log: a pile is
// {"id", "cards"}, a step or card {"id", "bestPlaceId", "parentID", "isOpen"}, always all four.
class PileRecordJson {
public:
    static JObjectPtr ToJson(const PileRecord& pile);
    static JObjectPtr ToJson(const StepRecord& step);

    // Missing or mistyped members read as 0, false or no cards; a token that is no object
    // reads as an empty one.
    static PileRecord ReadPile(const JTokenPtr& json);
    static StepRecord ReadStep(const JTokenPtr& json);
};
