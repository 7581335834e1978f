#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// MD5 digests as 32 lower-case hexadecimal characters. Used for naming stored entries, never
// as a guard against tampering.
class MD5Util {
public:
    static std::string GetMD5(std::span<const uint8_t> bytes);
    static std::string GetMD5(std::string_view text);
    static bool EqualIgnoreCase(std::string_view a, std::string_view b);
};
