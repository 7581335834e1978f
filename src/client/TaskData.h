/*
 * Describes one row of the daily task table, with the table's name and a constexpr list tying each
 * column name to the member that holds it.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "client/DataField.h"

// A daily task.
struct TaskData {
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::string Checker;  // name of the checker that tracks the task
    int Goal = 0;
    std::string Param;
    int Stage = 0;

    static constexpr std::string_view TableName = "TaskData";
    // A member added above needs its own entry here to be seen by code that walks the tuple.
    static constexpr auto Fields() {
        return std::tuple{
            DataField{"Id", &TaskData::Id},
            DataField{"Name", &TaskData::Name},
            DataField{"Desc", &TaskData::Desc},
            DataField{"Checker", &TaskData::Checker},
            DataField{"Goal", &TaskData::Goal},
            DataField{"Param", &TaskData::Param},
            DataField{"Stage", &TaskData::Stage}
        };
    }
};
