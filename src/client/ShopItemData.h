/*
 * Describes one row of the shop table as a plain struct, with the table's name and a constexpr
 * list tying each column name to its member. Members keep the zero or empty defaults until
 * something is written to them.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/DataField.h"

// A shop entry.
struct ShopItemData {
    int Id = 0;
    int OrderIndex = 0;
    std::string Name;
    std::string Desc;
    std::string Recommend;
    int IconId = 0;
    int Type = 0;
    // The list is flat, so its length should be even: {5, 2, 7, 1} means two of item 5 and one of
    // item 7.
    std::vector<int> Goods;  // pairs of item id and count
    int UnlockLevel = 0;
    int RestoreTime = 0;
    int LimitCount = 0;
    int LimitTime = 0;
    int IAPId = 0;

    static constexpr std::string_view TableName = "ShopItemData";
    // Keep this in step with the members above; one left out is invisible to code that walks the
    // tuple.
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &ShopItemData::Id},
            DataField{"OrderIndex", &ShopItemData::OrderIndex},
            DataField{"Name", &ShopItemData::Name},
            DataField{"Desc", &ShopItemData::Desc},
            DataField{"Recommend", &ShopItemData::Recommend},
            DataField{"IconId", &ShopItemData::IconId},
            DataField{"Type", &ShopItemData::Type},
            DataField{"Goods", &ShopItemData::Goods},
            DataField{"UnlockLevel", &ShopItemData::UnlockLevel},
            DataField{"RestoreTime", &ShopItemData::RestoreTime},
            DataField{"LimitCount", &ShopItemData::LimitCount},
            DataField{"LimitTime", &ShopItemData::LimitTime},
            DataField{"IAPId", &ShopItemData::IAPId}
        };
    }
};
