#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The key material of the encrypted files and settings: a packaged resource record
// {"key": "...", "iv": "..."} looked up by extension-less name ("AESKey" -> AESKey.json in the
// resource folder). For the default record, a file "AESKey.json" of the same form in the data
// folder overrides the packaged one, and KL_AES_KEY / KL_AES_IV in the environment override
// both, field by field. An override that does not fit the cipher (a key of 16, 24 or 32 bytes,
// an IV of 16) is passed over, with one error line per source. The values are never logged.
class AESKey {
public:
    static constexpr std::string_view DefaultName = "AESKey";

    // Where the packaged resources live (the runtime asset folder) and the player's data
    // folder; either may be empty. Forgets records read before.
    static void Setup(const std::filesystem::path& resourceFolder, const std::filesystem::path& dataFolder = {});

    // Empty, with an error logged, when the record is missing or malformed.
    static std::string Key(std::string_view name);
    static std::string IV(std::string_view name);
    static std::string DefaultKey();
    static std::string DefaultIV();
};
