#pragma once

#include <stdexcept>
#include <string>

// Base of every error the JSON document raises; the text reader raises it directly for
// malformed text, so one catch at a boundary covers reading, access and writing.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};
