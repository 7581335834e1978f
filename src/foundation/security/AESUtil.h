#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// AES-CBC with zero padding, the cipher text written as standard Base64. The key's byte length
// (16, 24 or 32) picks AES-128, -192 or -256; the IV is 16 bytes. Failures are logged (never
// with the key, the IV or either text) and come back empty; nothing here throws.
//
// Zero padding cannot tell padding from data, so decryption strips every trailing zero byte.
// That is harmless for text (JSON, decimal numbers never end in a zero byte) and the reason
// these functions are for text only.
class AESUtil {
public:
    using Bytes = std::vector<uint8_t>;

    // Text only, despite the byte form: plain bytes that end in zero bytes lose them on the way
    // back. The result is the UTF-8 bytes of the Base64 cipher text.
    static std::optional<Bytes> Encrypt(std::span<const uint8_t> bytes, std::string_view key,
                                        std::string_view iv);
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key,
                                              std::string_view iv);

    // Text only, as above: takes the UTF-8 bytes of a Base64 cipher text.
    static std::optional<Bytes> Decrypt(std::span<const uint8_t> bytes, std::string_view key,
                                        std::string_view iv);
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view key,
                                              std::string_view iv);

    // Whether key material of that length can be used at all.
    static bool FitsKey(size_t length);
    static bool FitsIV(size_t length);

    // With the packaged key material (AESKey::DefaultKey / DefaultIV).
    static std::optional<std::string> DefaultEncrypt(std::string_view text);
    static std::optional<std::string> DefaultDecrypt(std::string_view text);
};
