#pragma once

// The player's skill as the deal choice sees it; stored as its integer value.
enum class LevelGrade {
    None = 0,  // not graded yet: the first package places the player
    Easy = 1,
    Normal = 2,
    Hard = 3,
    VeryHard = 4,
};
