#pragma once

#include <string>
#include <string_view>

#include "json/JsonError.h"

// An array index outside 0 to Count - 1.
class JIndexOutOfRangeException : public JsonError {
public:
    // "Index {index} out of array range! (count={count},name="{name}")"
    JIndexOutOfRangeException(long long index, int count, std::string_view name);
    // A ready message.
    explicit JIndexOutOfRangeException(const std::string& message);
};
