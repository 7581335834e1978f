#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "client/DataField.h"

// An icon: a sprite in the atlas AtlasName when IsAtlas, otherwise a sprite resource of its own.
struct IconData {
    int Id = 0;
    std::string AtlasName;
    std::string SpriteName;
    bool IsAtlas = false;

    static constexpr std::string_view TableName = "IconData";
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &IconData::Id},
            DataField{"AtlasName", &IconData::AtlasName},
            DataField{"SpriteName", &IconData::SpriteName},
            DataField{"IsAtlas", &IconData::IsAtlas}
        };
    }
};
