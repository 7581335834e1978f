#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "client/DataField.h"

// One text in every language; the English text is also the lookup key.
struct LocalizationData {
    int Id = 0;
    std::string EN;
    std::string ZH;  // simplified Chinese
    std::string ZHT;  // traditional Chinese
    std::string JP;
    std::string KR;

    static constexpr std::string_view TableName = "LocalizationData";
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &LocalizationData::Id},
            DataField{"EN", &LocalizationData::EN},
            DataField{"ZH", &LocalizationData::ZH},
            DataField{"ZHT", &LocalizationData::ZHT},
            DataField{"JP", &LocalizationData::JP},
            DataField{"KR", &LocalizationData::KR}
        };
    }
};
