#pragma once

// Stored as its integer value in the saved game settings.
enum class ScoringMode {
    Standard = 0,
    Vegas = 1,
    CumulativeVegasSet = 2,
};
