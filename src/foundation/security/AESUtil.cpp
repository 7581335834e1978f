/*
 * Turns text into Base64 of AES-CBC blocks and back. Both Encrypt forms meet in EncryptToText,
 * which pads, runs the cipher and encodes; both Decrypt forms meet in DecryptFromText, which does
 * the reverse and strips the zeros. RunCipher drives the OpenSSL context in either direction. A
 * failure is logged through Fail at the step that found it and passed up as an empty optional.
 */
#include "foundation/security/AESUtil.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/Base64.h"

namespace {

constexpr size_t kBlock = 16;

// Lets unique_ptr free the context on each early return of RunCipher.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

void Fail(std::string_view what, std::string_view reason) {
    std::string line = "[AESUtil] ";
    line += what;
    line += " failed: ";
    line += reason;
    Engine::Log::Error(line);
}

// Runs whole blocks through the cipher with OpenSSL's own padding off: we pad with zeros
// ourselves, and a decryption must not look for padding that is not there.
std::optional<AESUtil::Bytes> RunCipher(bool encrypt, std::span<const uint8_t> input,
                                        std::string_view key, std::string_view iv,
                                        std::string_view what) {
    // OpenSSL is given bare pointers without lengths, so the key and IV sizes must be checked
    // before the init call, or it would read past the end of a short one.
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr) {
        Fail(what, "the key must be 16, 24 or 32 bytes");
        return std::nullopt;
    }
    if (!AESUtil::FitsIV(iv.size())) {
        Fail(what, "the IV must be 16 bytes");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        Fail(what, "no cipher context");
        return std::nullopt;
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        Fail(what, "the cipher did not start");
        return std::nullopt;
    }
    // The spare block is headroom for OpenSSL's output; with padding off, whole blocks come out
    // the same size as they went in, and the resize at the end cuts the rest.
    AESUtil::Bytes out(input.size() + kBlock);
    int written = 0;
    int tail = 0;
    // An empty vector's data() may be null, so the update is skipped and the result is empty.
    if (!input.empty() &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        Fail(what, "the cipher rejected the data");
        return std::nullopt;
    }
    // With padding off this adds no bytes, but it fails if the input ended inside a block.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        Fail(what, "the cipher rejected the data");
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::string> EncryptToText(std::span<const uint8_t> plain, std::string_view key,
                                         std::string_view iv) {
    AESUtil::Bytes padded(plain.begin(), plain.end());
    // Rounds up to whole blocks: 5 bytes become (5 + 15) / 16 * 16 = 16, 16 stay 16 and 17 become
    // 32. Empty input stays empty, so it encrypts to an empty text.
    padded.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
    auto cipher = RunCipher(true, padded, key, iv, "Encrypt");
    if (!cipher) return std::nullopt;
    return Base64::Encode(*cipher);
}

std::optional<AESUtil::Bytes> DecryptFromText(std::string_view text, std::string_view key,
                                              std::string_view iv) {
    auto cipher = Base64::Decode(text);
    if (!cipher) {
        Fail("Decrypt", "the text is not Base64");
        return std::nullopt;
    }
    if (cipher->size() % kBlock != 0) {
        Fail("Decrypt", "the cipher text is not a whole number of blocks");
        return std::nullopt;
    }
    auto plain = RunCipher(false, *cipher, key, iv, "Decrypt");
    if (!plain) return std::nullopt;
    size_t end = plain->size();
    while (end > 0 && (*plain)[end - 1] == 0) --end;
    // Empty input and a plain text of zeros both end up here, so the empty text that Encrypt gives
    // for an empty one does not decrypt back.
    if (end == 0) {
        Fail("Decrypt", "nothing but zero bytes");
        return std::nullopt;
    }
    plain->resize(end);
    return plain;
}

}  // namespace

// Asks CipherFor, so the lengths AESKey accepts for an override are exactly those RunCipher can
// use.
bool AESUtil::FitsKey(size_t length) { return CipherFor(length) != nullptr; }

bool AESUtil::FitsIV(size_t length) { return length == kBlock; }

std::optional<AESUtil::Bytes> AESUtil::Encrypt(std::span<const uint8_t> bytes, std::string_view key,
                                               std::string_view iv) {
    auto text = EncryptToText(bytes, key, iv);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

std::optional<std::string> AESUtil::Encrypt(std::string_view text, std::string_view key,
                                            std::string_view iv) {
    return EncryptToText(AsBytes(text), key, iv);
}

std::optional<AESUtil::Bytes> AESUtil::Decrypt(std::span<const uint8_t> bytes, std::string_view key,
                                               std::string_view iv) {
    return DecryptFromText(AsText(bytes), key, iv);
}

std::optional<std::string> AESUtil::Decrypt(std::string_view text, std::string_view key,
                                            std::string_view iv) {
    auto plain = DecryptFromText(text, key, iv);
    if (!plain) return std::nullopt;
    return std::string(AsText(*plain));
}

std::optional<std::string> AESUtil::DefaultEncrypt(std::string_view text) {
    // The key and IV are temporaries that live until the end of this statement, long enough for
    // the views Encrypt takes.
    return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::optional<std::string> AESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}
