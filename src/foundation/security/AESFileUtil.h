#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files whose whole content is one AESUtil cipher text. Writes go through AtomicFile, so a
// failed encryption or write leaves the old file as it was (and says so in the log).
class AESFileUtil {
public:
    // Empty when the file is missing, unreadable or does not decrypt.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string_view key,
                                                  std::string_view iv);
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                             std::string_view iv);

    // Text only, like the byte forms of AESUtil: trailing zero bytes do not come back.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path,
                                                            std::string_view key, std::string_view iv);
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                              std::string_view key, std::string_view iv);
};
