#pragma once

#include <cstdint>
#include <string_view>

// The kind of a token. The numbers are part of the saved format of other tools, so keep them.
enum class JType : int32_t {
    None = 0,
    Null = 1,
    Bool = 2,
    Number = 3,
    String = 4,
    Object = 5,
    Array = 6,
};

// The member's own name ("Array", "None", ...), as error messages show it.
std::string_view JTypeName(JType type);
