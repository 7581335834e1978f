#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Encrypted entries in the engine's shared stored settings, with the packaged key material: the
// entry's name is the MD5 digest of the caller's key and its value the cipher text of the
// value's text form, so neither the key names nor the values can be read from the file. Every
// set saves the store at once. A value that is missing, empty, does not decrypt or does not
// parse reads as the caller's default.
class StoredSettingsAES {
public:
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string def = {});

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t def = 0);
    static void SetLong(std::string_view key, int64_t value);
    static int64_t GetLong(std::string_view key, int64_t def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double def = 0.0);
    // Stored as "True" or "False"; read in any letter case.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool def = false);

    // The name of key's entry in the stored settings.
    static std::string EntryName(std::string_view key);

private:
    static std::optional<std::string> Read(std::string_view key);
};
