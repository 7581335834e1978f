/*
 * Describes one row of the difficulty table, with a constexpr list tying its column names to its
 * members.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "client/DataField.h"

// The difficulty of preset deal Id in each draw mode.
struct LevelDifficulty {
    int Id = 0;
    int OneDifficulty = 0;
    int ThreeDifficulty = 0;

    static constexpr std::string_view TableName = "LevelDifficulty";
    // The quoted names are separate from the identifiers, so renaming a member does not rename its
    // column.
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &LevelDifficulty::Id},
            DataField{"OneDifficulty", &LevelDifficulty::OneDifficulty},
            DataField{"ThreeDifficulty", &LevelDifficulty::ThreeDifficulty}
        };
    }
};
