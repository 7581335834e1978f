/*
 * Describes one row of a data table; Fields() pairs each column name with the member that holds
 * its value.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "client/DataField.h"

// A piggy-bank level.
struct BankData {
    int Id = 0;
    int Limit = 0;
    int IAPId = 0;

    static constexpr std::string_view TableName = "BankData";
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &BankData::Id},
            DataField{"Limit", &BankData::Limit},
            DataField{"IAPId", &BankData::IAPId}
        };
    }
};
