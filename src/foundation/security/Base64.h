#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64: the RFC 4648 alphabet with "=" padding and no line breaks. Decoding is strict
// (whole quartets only, no whitespace, padding only at the end, unused bits zero), so every text
// it accepts is exactly the text Encode would give for the same bytes.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
