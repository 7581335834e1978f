#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "client/DataField.h"

// A preset deal for draw-three games.
struct ThreeCardData {
    int Id = 0;
    std::string LevelConfig;  // a deal string

    static constexpr std::string_view TableName = "ThreeCardData";
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &ThreeCardData::Id},
            DataField{"LevelConfig", &ThreeCardData::LevelConfig}
        };
    }
};
