#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How a record field is stored in its table: integers and booleans as INTEGER, doubles as REAL,
// texts as TEXT and integer lists as JSON text ("[1001,10]").
enum class DataKind { Int, Double, Text, Bool, IntList };

template <class Value>
constexpr DataKind DataKindOf() {
    if constexpr (std::is_same_v<Value, int>) return DataKind::Int;
    else if constexpr (std::is_same_v<Value, double>) return DataKind::Double;
    else if constexpr (std::is_same_v<Value, std::string>) return DataKind::Text;
    else if constexpr (std::is_same_v<Value, bool>) return DataKind::Bool;
    else if constexpr (std::is_same_v<Value, std::vector<int>>) return DataKind::IntList;
    else static_assert(sizeof(Value) == 0, "a data record field must be int, double, text, bool or ints");
}

// One column of a record's table: its name and the member it fills. Each record lists its
// fields in column order, so the reader and the database builder share one source of truth.
template <class Record, class Value>
struct DataField {
    std::string_view Name;
    Value Record::*Member;

    static constexpr DataKind Kind = DataKindOf<Value>();
};
