#pragma once

#include <string>

#include "rules/PileRecord.h"

// The rules a pile of a saved board must hold to have come from play: a foundation is one suit
// from its ace up, face up; a column has its face-down cards under its face-up ones. Stock and
// waste hold any cards.
class PileCheck {
public:
    // What breaks the rules of the pile, as a log phrase; empty when the pile holds. Card ids
    // are taken to be 1 to 52.
    static std::string Fault(const PileRecord& pile);
};
