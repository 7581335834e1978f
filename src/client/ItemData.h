/*
 * Describes one row of the item table as a plain struct, along with the table's name and a
 * constexpr list tying each column name to the member that holds it. The struct has no behaviour
 * of its own.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/DataField.h"

// An item or prop.
struct ItemData {
    int Id = 0;
    std::string Name;
    std::string Desc;
    int ItemType = 0;
    int InitAmount = 0;
    int MaxAmount = 0;
    // With 600 here, three units take 1800 seconds to come back.
    int RestoreTime = 0;  // seconds per regenerated unit
    bool CanOverflow = false;
    int IconId = 0;
    int UnlockLevel = 0;
    std::vector<int> Cost;
    bool IsHide = false;
    std::string Effect;  // the asset name of a theme item

    static constexpr std::string_view TableName = "ItemData";
    // The tuple holds pointers to members, so it belongs to no particular row. A new member needs
    // an entry here too, or code that walks the list will not see it.
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &ItemData::Id},
            DataField{"Name", &ItemData::Name},
            DataField{"Desc", &ItemData::Desc},
            DataField{"ItemType", &ItemData::ItemType},
            DataField{"InitAmount", &ItemData::InitAmount},
            DataField{"MaxAmount", &ItemData::MaxAmount},
            DataField{"RestoreTime", &ItemData::RestoreTime},
            DataField{"CanOverflow", &ItemData::CanOverflow},
            DataField{"IconId", &ItemData::IconId},
            DataField{"UnlockLevel", &ItemData::UnlockLevel},
            DataField{"Cost", &ItemData::Cost},
            DataField{"IsHide", &ItemData::IsHide},
            DataField{"Effect", &ItemData::Effect}
        };
    }
};
