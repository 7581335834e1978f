/*
 * Hashes bytes through OpenSSL's one-shot digest call and spells the result in hexadecimal; a
 * failed digest is logged and gives an empty string.
 */
#include "foundation/security/MD5Util.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

std::string MD5Util::GetMD5(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Engine::Log::Error("[MD5Util] GetMD5 failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so 0x0A becomes "0a" and each byte keeps its two characters.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

std::string MD5Util::GetMD5(std::string_view text) {
    return GetMD5(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Folds A to Z only, whatever the locale; other bytes must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
