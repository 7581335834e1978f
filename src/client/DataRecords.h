#pragma once

#include <tuple>
#include <type_traits>

#include "client/BankData.h"
#include "client/IAPData.h"
#include "client/IconData.h"
#include "client/ItemData.h"
#include "client/LevelDifficulty.h"
#include "client/LocalizationData.h"
#include "client/OneCardData.h"
#include "client/ShopItemData.h"
#include "client/TaskData.h"
#include "client/ThreeCardData.h"

// Every record type that has a table in the game's database, in the schema's order.
using DataRecordTypes = std::tuple<BankData, IAPData, IconData, ItemData, LevelDifficulty,
                                   LocalizationData, OneCardData, ThreeCardData, ShopItemData,
                                   TaskData>;

// Calls visit(std::type_identity<Record>{}) once per record type.
template <class Visit>
void ForEachDataRecord(Visit&& visit) {
    [&]<class... Record>(std::tuple<Record...>*) {
        (visit(std::type_identity<Record>{}), ...);
    }(static_cast<DataRecordTypes*>(nullptr));
}
