#pragma once

#include <string>

#include "json/JsonError.h"

// A bad argument to a document operation: a missing merge source, a collection stored inside
// itself, a column named twice.
class JArgumentException : public JsonError {
public:
    explicit JArgumentException(const std::string& message) : JsonError(message) {}
};
