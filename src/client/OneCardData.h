#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "client/DataField.h"

// A preset deal for draw-one games.
struct OneCardData {
    int Id = 0;
    std::string LevelConfig;  // a deal string

    static constexpr std::string_view TableName = "OneCardData";
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &OneCardData::Id},
            DataField{"LevelConfig", &OneCardData::LevelConfig}
        };
    }
};
