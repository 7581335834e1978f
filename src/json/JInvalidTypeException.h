#pragma once

#include <string>
#include <string_view>

#include "json/JType.h"
#include "json/JsonError.h"

// An operation that the token's kind cannot perform, or a value that cannot become a token.
class JInvalidTypeException : public JsonError {
public:
    // "Try to do {operation}() on {type} token! (name="{name}")"
    JInvalidTypeException(std::string_view operation, JType type, std::string_view name);
    // A ready message.
    explicit JInvalidTypeException(const std::string& message);

    // "Can not cast from {valueType} to JToken!"; valueType is "null" when there is no value.
    static JInvalidTypeException CastFrom(std::string_view valueType);
};
