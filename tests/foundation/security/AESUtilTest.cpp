/*
 * Checks AES-CBC encryption with zero padding and Base64 output. Results are compared with a table
 * of stored vectors and, where the binary is installed, with the openssl command line in both
 * directions. The other tests fix the edges: empty text, block and key lengths, damaged input,
 * what the log may contain, and the zeros that padding cannot preserve. A failed call returns an
 * empty optional and logs one line, which the tests count with a LogCapture opened just before.
 */
#include "foundation/security/AESUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// One row of the fixture table, in column order. The cipher name only labels failures; Encrypt and
// Decrypt are given the key and IV alone.
struct Vector {
    std::string cipher;
    std::string key;
    std::string iv;
    std::string plain;
    std::string encrypted;
};

std::vector<Vector> LoadVectors() {
    std::ifstream in(KL_SOURCE_DIR "/tests/foundation/security/fixtures/aes_cbc_zero_padding.tsv");
    std::vector<Vector> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines that start with # are not data.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) fields.push_back(field);
        // A row without exactly five fields is dropped silently. getline yields no field after a
        // final tab, so a row whose last column is empty counts as four and is dropped too.
        if (fields.size() == 5) rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return rows;
}

const std::string kKey = "TableKey-16bytes";
const std::string kIV = "StockWasteIV-16b";

// Gives two lower-case digits for each byte, as openssl expects for -K and -iv: 'K' is 0x4b and
// becomes "4b". The loop variable is unsigned so that bytes from 0x80 up do not give a negative
// index.
std::string Hex(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Owns a temporary folder for one test. The destructor removes it, so it also goes when a failed
// ASSERT returns early.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kl-aes-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

TEST(AESUtil, MatchesTheOpensslVectors) {
    auto vectors = LoadVectors();
    // A missing or unreadable table loads as no rows, and the loop would then pass without
    // checking anything.
    ASSERT_GE(vectors.size(), 6u);
    for (const auto& v : vectors) {
        EXPECT_EQ(AESUtil::Encrypt(v.plain, v.key, v.iv), v.encrypted) << v.cipher << " " << v.plain;
        EXPECT_EQ(AESUtil::Decrypt(v.encrypted, v.key, v.iv), v.plain) << v.cipher << " " << v.plain;
    }
}

// The same check against the installed openssl, both ways, for texts of every padding length.
TEST(AESUtil, InteroperatesWithTheOpensslCommandLine) {
    if (!HaveOpenssl()) GTEST_SKIP() << "no openssl binary";
    ScratchFolder scratch;
    auto dir = scratch.Path();
    // -nopad turns off openssl's own PKCS#7 padding. Otherwise it would reject our zero-padded
    // blocks on decryption and add padding bytes of its own on encryption.
    std::string args = " -aes-128-cbc -nopad -K " + Hex(kKey) + " -iv " + Hex(kIV);
    for (size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        std::string plain;
        // Yields only the letters A to Z, so a zero byte in the decrypted text can come from
        // padding alone.
        for (size_t i = 0; i < length; ++i) plain.push_back(static_cast<char>('A' + (i * 5) % 26));

        auto ours = AESUtil::Encrypt(plain, kKey, kIV);
        ASSERT_TRUE(ours.has_value());
        WriteFile(dir / "ours.b64", *ours);
        std::string decrypt = "base64 -d " + (dir / "ours.b64").string() + " | openssl enc -d" + args +
                              " > " + (dir / "ours.plain").string();
        ASSERT_EQ(std::system(decrypt.c_str()), 0);
        std::string theirsPlain = ReadFile(dir / "ours.plain");
        ASSERT_EQ(theirsPlain.size() % 16, 0u);
        EXPECT_EQ(theirsPlain.substr(0, length), plain);
        // Everything after the text must be zero. For lengths 16 and 32 nothing follows, and the
        // search finds nothing either.
        EXPECT_EQ(theirsPlain.find_first_not_of('\0', length), std::string::npos);

        // openssl gets the padding ready made. Length 17 needs (16 - 1) % 16 = 15 zeros; length 16
        // needs (16 - 0) % 16 = 0, where the outer remainder prevents a whole extra block.
        std::string padded = plain + std::string((16 - length % 16) % 16, '\0');
        WriteFile(dir / "theirs.plain", padded);
        // -w0 keeps base64 from breaking lines, since the result is compared character for
        // character.
        std::string encrypt = "openssl enc -e" + args + " -in " + (dir / "theirs.plain").string() +
                              " | base64 -w0 > " + (dir / "theirs.b64").string();
        ASSERT_EQ(std::system(encrypt.c_str()), 0);
        std::string theirs = ReadFile(dir / "theirs.b64");
        EXPECT_EQ(theirs, *ours);
        EXPECT_EQ(AESUtil::Decrypt(theirs, kKey, kIV), plain);
    }
}

TEST(AESUtil, EmptyTextEncryptsToEmptyButEmptyCipherTextDoesNotDecrypt) {
    // Empty text needs no block, so its cipher text is empty as well. The reverse is an error, so
    // empty text does not round-trip.
    EXPECT_EQ(AESUtil::Encrypt(std::string_view(""), kKey, kIV), "");
    Engine::LogCapture log;
    EXPECT_FALSE(AESUtil::Decrypt(std::string_view(""), kKey, kIV).has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AESUtil, OneBlockOfTextIsTwentyFourCharacters) {
    const std::string text = "0123456789ABCDEF";
    auto cipher = AESUtil::Encrypt(text, kKey, kIV);
    ASSERT_TRUE(cipher.has_value());
    // A full block gets no padding block: 16 bytes are 24 Base64 characters. One character more
    // makes 32 bytes, which are 44.
    EXPECT_EQ(cipher->size(), 24u);
    EXPECT_EQ(AESUtil::Decrypt(*cipher, kKey, kIV), text);
    auto seventeen = AESUtil::Encrypt(text + "G", kKey, kIV);
    ASSERT_TRUE(seventeen.has_value());
    EXPECT_EQ(seventeen->size(), 44u);
}

TEST(AESUtil, EachKeyLengthPicksItsCipherAndOthersFail) {
    const std::string text = "{\"Coins\":250}";
    for (std::string key : {std::string(16, 'k'), std::string(24, 'k'), std::string(32, 'k')}) {
        auto cipher = AESUtil::Encrypt(text, key, kIV);
        ASSERT_TRUE(cipher.has_value()) << key.size();
        EXPECT_EQ(AESUtil::Decrypt(*cipher, key, kIV), text);
    }
    // The same text and IV under 16 and 32 bytes of the same letter must differ, which shows that
    // the longer key is not cut to 16 bytes.
    EXPECT_NE(AESUtil::Encrypt(text, std::string(16, 'k'), kIV), AESUtil::Encrypt(text, std::string(32, 'k'), kIV));

    Engine::LogCapture log;
    EXPECT_FALSE(AESUtil::Encrypt(text, std::string(15, 'k'), kIV).has_value());
    EXPECT_FALSE(AESUtil::Encrypt(text, "", kIV).has_value());
    EXPECT_FALSE(AESUtil::Encrypt(text, kKey, std::string(8, 'v')).has_value());
    EXPECT_FALSE(AESUtil::Decrypt(std::string_view("EDyOmGWxcM+xwccto6vDlQ=="), std::string(20, 'k'), kIV).has_value());
    EXPECT_FALSE(AESUtil::Decrypt(std::string_view("EDyOmGWxcM+xwccto6vDlQ=="), kKey, std::string(17, 'v')).has_value());
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST(AESUtil, BadCipherTextsFailWithOneErrorEach) {
    // Cipher text of nothing but zeros is well formed, but stripping the padding leaves no text.
    // Decrypting it at the end must count as a failure.
    std::vector<uint8_t> zeros(32, 0);
    auto zeroCipher = AESUtil::Encrypt(zeros, kKey, kIV);
    ASSERT_TRUE(zeroCipher.has_value());
    const std::string allZero(zeroCipher->begin(), zeroCipher->end());

    const char* cases[] = {
        "not base64!",               // not Base64
        "EDyOmGWxcM+xwccto6vDlQ=",   // not Base64 (length)
        "AAECAwQFBgcICQoLDA0O",      // 15 bytes: not a whole block
        "AAECAwQFBgcICQoLDA0ODxAR",  // 18 bytes
    };
    for (const char* text : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(AESUtil::Decrypt(std::string_view(text), kKey, kIV).has_value()) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
    Engine::LogCapture log;
    EXPECT_FALSE(AESUtil::Decrypt(allZero, kKey, kIV).has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A failure is logged so that a broken save can be traced, but never with what would let a
// reader of the log decrypt the player's files.
TEST(AESUtil, FailuresNeverLogKeyIvOrTexts) {
    const std::string secretKey = "SecretKeyText-16";
    const std::string secretIV = "SecretIVText-16b";
    auto cipher = AESUtil::Encrypt(std::string_view("PlainSecretValue"), secretKey, secretIV);
    ASSERT_TRUE(cipher.has_value());
    Engine::LogCapture log;
    // Four different failures follow: 16 valid Base64 characters that give only 12 bytes, cipher
    // text cut to 15 bytes, a 10-byte IV and a 17-byte key.
    AESUtil::Decrypt(std::string_view("PlainSecretValue"), secretKey, secretIV);
    AESUtil::Decrypt(cipher->substr(0, 20), secretKey, secretIV);
    AESUtil::Decrypt(*cipher, secretKey, "short-" + secretIV.substr(0, 4));
    AESUtil::Encrypt(std::string_view("PlainSecretValue"), secretKey + "x", secretIV);
    // The count shows that all four were logged; with an empty log the search below would prove
    // nothing.
    ASSERT_EQ(log.Lines().size(), 4u);
    for (const auto& line : log.Lines()) {
        // The beginnings of the key and IV are searched for as well, so a shortened form in the
        // log is caught too.
        for (const std::string& secret : {secretKey, secretIV, std::string("PlainSecretValue"), *cipher,
                                          cipher->substr(0, 20), std::string("SecretKey"), std::string("SecretIV")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST(AESUtil, ByteFormsCarryTheBase64TextAndLoseTrailingZeros) {
    std::vector<uint8_t> plain = {'K', 0, 'Q', 0, 0};
    auto cipher = AESUtil::Encrypt(plain, kKey, kIV);
    ASSERT_TRUE(cipher.has_value());
    std::string text(cipher->begin(), cipher->end());
    // The explicit length 3 keeps the view from ending at the inner zero. Both inputs pad to the
    // same block, so their cipher texts are equal.
    EXPECT_EQ(AESUtil::Encrypt(std::string_view("K\0Q", 3), kKey, kIV), text);
    auto back = AESUtil::Decrypt(*cipher, kKey, kIV);
    ASSERT_TRUE(back.has_value());
    // Zero padding cannot tell the data's own trailing zeros from padding: text only.
    EXPECT_EQ(*back, (std::vector<uint8_t>{'K', 0, 'Q'}));
}

}  // namespace
