#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored form of an integer-list column: a JSON array of 32-bit integers.
class DataIntList {
public:
    // None unless the whole text is one array of integers (whitespace allowed around tokens).
    static std::optional<std::vector<int>> Parse(std::string_view text);
    static std::string Format(const std::vector<int>& values);
};
