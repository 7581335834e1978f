/*
 * Reads and writes whole files through AES, as text or as bytes. Writing encrypts in memory and
 * then hands the result to AtomicFile; reading goes the other way. The key and iv are passed
 * straight on to AESUtil, so a reader must supply the ones used for writing.
 */
#include "foundation/security/AESFileUtil.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "foundation/security/AESUtil.h"

namespace {

void NotWritten(const std::filesystem::path& path) {
    Engine::Log::Error("[AESFileUtil] Not written, encryption failed: " + path.string());
}

}  // namespace

// Empty both when the file cannot be read and when decryption gives nothing; the caller cannot
// tell which.
std::optional<std::string> AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                                    std::string_view iv) {
    auto text = Engine::AtomicFile::ReadAllText(path);
    if (!text) return std::nullopt;
    return AESUtil::Decrypt(*text, key, iv);
}

bool AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    auto cipher = AESUtil::Encrypt(text, key, iv);
    // Checked before the file is touched, so a failed encryption leaves any existing file as it
    // was.
    if (!cipher) {
        NotWritten(path);
        return false;
    }
    return Engine::AtomicFile::WriteAllText(path, *cipher);
}

std::optional<std::vector<uint8_t>> AESFileUtil::ReadAllBytes(const std::filesystem::path& path,
                                                              std::string_view key, std::string_view iv) {
    auto bytes = Engine::AtomicFile::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return AESUtil::Decrypt(*bytes, key, iv);
}

bool AESFileUtil::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                std::string_view key, std::string_view iv) {
    auto cipher = AESUtil::Encrypt(bytes, key, iv);
    if (!cipher) {
        NotWritten(path);
        return false;
    }
    // True needs both steps to succeed, as the result of the file write is returned unchanged.
    return Engine::AtomicFile::WriteAllBytes(path, *cipher);
}
