#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "client/DataField.h"

// A purchasable product.
struct IAPData {
    int Id = 0;
    std::string Name;
    std::string Desc;
    int Type = 0;
    double CNPrice = 0;
    double USPrice = 0;
    std::string GPStoreID;  // the product id in the Android store
    std::string APStoreID;  // the product id in the Apple store

    static constexpr std::string_view TableName = "IAPData";
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &IAPData::Id},
            DataField{"Name", &IAPData::Name},
            DataField{"Desc", &IAPData::Desc},
            DataField{"Type", &IAPData::Type},
            DataField{"CNPrice", &IAPData::CNPrice},
            DataField{"USPrice", &IAPData::USPrice},
            DataField{"GPStoreID", &IAPData::GPStoreID},
            DataField{"APStoreID", &IAPData::APStoreID}
        };
    }
};
