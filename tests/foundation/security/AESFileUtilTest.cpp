/*
 * Checks that text and bytes written through the file helper land on disk as Base64 cipher text
 * and read back unchanged. Each test works in its own temporary folder, and the raw file is
 * compared with what AESUtil gives for the same key and IV.
 */
#include "foundation/security/AESFileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "foundation/security/AESUtil.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "TableKey-16bytes";
const std::string kIV = "StockWasteIV-16b";

class AESFileUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kl-aesfile-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer and not the
        // path's own text.
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(AESFileUtilTest, TheFileHoldsTheBase64CipherTextOfTheText) {
    fs::path file = folder_ / "AllModInfo";
    const std::string text = "{\"ModPlayer\":{\"Name\":\"红心\"}}";
    ASSERT_TRUE(AESFileUtil::WriteAllText(file, text, kKey, kIV));
    EXPECT_EQ(Engine::AtomicFile::ReadAllText(file), AESUtil::Encrypt(text, kKey, kIV));
    EXPECT_EQ(AESFileUtil::ReadAllText(file, kKey, kIV), text);

    std::vector<uint8_t> bytes(text.begin(), text.end());
    ASSERT_TRUE(AESFileUtil::WriteAllBytes(file, bytes, kKey, kIV));
    EXPECT_EQ(AESFileUtil::ReadAllBytes(file, kKey, kIV), bytes);
    // The file was written from bytes, yet reads as text too: both forms store the same content.
    EXPECT_EQ(AESFileUtil::ReadAllText(file, kKey, kIV), text);
}

TEST_F(AESFileUtilTest, AFailedEncryptionLeavesTheOldFile) {
    fs::path file = folder_ / "AllModInfo";
    ASSERT_TRUE(AESFileUtil::WriteAllText(file, "{\"old\":1}", kKey, kIV));
    Engine::LogCapture log;
    // A 5-byte key, and then a 5-byte IV, make encryption fail. Each failure is logged once and
    // the file from the first write must still decrypt.
    EXPECT_FALSE(AESFileUtil::WriteAllText(file, "{\"new\":2}", "short", kIV));
    EXPECT_FALSE(AESFileUtil::WriteAllBytes(file, std::vector<uint8_t>{'x'}, kKey, "short"));
    EXPECT_EQ(log.Count("[AESFileUtil] Not written"), 2u);
    EXPECT_EQ(AESFileUtil::ReadAllText(file, kKey, kIV), "{\"old\":1}");
}

TEST_F(AESFileUtilTest, MissingOrPlainFilesReadAsNothing) {
    EXPECT_FALSE(AESFileUtil::ReadAllText(folder_ / "none", kKey, kIV).has_value());
    ASSERT_TRUE(Engine::AtomicFile::WriteAllText(folder_ / "plain", "{\"plain\":true}"));
    // Capture starts after the read of the missing file, so the one line counted comes from the
    // plain file, which is not Base64.
    Engine::LogCapture log;
    EXPECT_FALSE(AESFileUtil::ReadAllText(folder_ / "plain", kKey, kIV).has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
