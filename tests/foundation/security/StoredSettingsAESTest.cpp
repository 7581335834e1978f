/*
 * Checks settings whose names are stored as MD5 digests and whose values are stored as AES cipher
 * text. A typed value is turned into text, encrypted with the default key and written through the
 * shared StoredSettings; a read goes the other way and gives the caller's default if any step
 * fails. The tests look at both ends, the getters and the file on disk. The key folders and the
 * shared settings are static, so the fixture points them at known folders and resets them
 * afterwards.
 */
#include "foundation/security/StoredSettingsAES.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"

namespace {

namespace fs = std::filesystem;
using Engine::StoredSettings;

class StoredSettingsAESTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kl-aes-settings-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        // The default key must be in place before the first set, since without it nothing is
        // stored.
        AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets");
        StoredSettings::Setup(folder_);
    }
    void TearDown() override {
        // Both shared objects are reset before the folder goes, so that neither still refers to it
        // in the next test.
        StoredSettings::Setup({});
        AESKey::Setup({});
        fs::remove_all(folder_);
    }
    std::string FileText() const {
        // A file that does not exist yet reads as empty text.
        return Engine::AtomicFile::ReadAllText(folder_ / StoredSettings::FileName).value_or("");
    }
    // What the entry of key decrypts to, read from the file on disk.
    std::optional<std::string> StoredPlainText(std::string_view key) const {
        // A separate instance reads the folder afresh, so a value that was only held in the memory
        // of the shared one would not be found.
        StoredSettings fromDisk(folder_);
        return AESUtil::DefaultDecrypt(fromDisk.GetString(StoredSettingsAES::EntryName(key)));
    }
    fs::path folder_;
};

TEST_F(StoredSettingsAESTest, TheFileHoldsDigestNamedCipherTextsOnly) {
    StoredSettingsAES::SetString("UserID", "player-4711");
    StoredSettingsAES::SetInt("OrientationSet", 2);

    std::string text = FileText();
    EXPECT_NE(text.find("\"57c7869106fd3be06d0e273a1fd8bbd3\""), std::string::npos) << text;
    EXPECT_EQ(StoredSettingsAES::EntryName("UserID"), "57c7869106fd3be06d0e273a1fd8bbd3");
    // Neither the names nor the string value may be readable in the file. The integer is left out
    // because a lone "2" can occur in any digest.
    for (const char* plain : {"UserID", "OrientationSet", "player-4711"}) {
        EXPECT_EQ(text.find(plain), std::string::npos) << plain << " in " << text;
    }
    // Every set reaches the disk at once.
    EXPECT_EQ(StoredPlainText("UserID"), "player-4711");
    EXPECT_EQ(StoredPlainText("OrientationSet"), "2");
    // The shared settings are set up on the same folder again, as at a new start, and the values
    // must still be there.
    StoredSettings::Setup(folder_);
    EXPECT_EQ(StoredSettingsAES::GetString("UserID"), "player-4711");
    EXPECT_EQ(StoredSettingsAES::GetInt("OrientationSet", 3), 2);
}

TEST_F(StoredSettingsAESTest, TypedValuesRoundTripAsTheirTextForms) {
    StoredSettingsAES::SetInt("Int", INT_MIN);
    // This is 2 to the power of 40, which does not fit in 32 bits.
    StoredSettingsAES::SetLong("Long", 1'099'511'627'776);
    StoredSettingsAES::SetFloat("Float", 0.1f);
    StoredSettingsAES::SetDouble("Double", 0.1);
    StoredSettingsAES::SetBool("Bool", true);
    StoredSettingsAES::SetBool("Off", false);

    EXPECT_EQ(StoredPlainText("Int"), "-2147483648");
    EXPECT_EQ(StoredPlainText("Long"), "1099511627776");
    // The float is written in its shortest form. Widened to double first, it would read
    // 0.10000000149011612.
    EXPECT_EQ(StoredPlainText("Float"), "0.1");
    EXPECT_EQ(StoredPlainText("Double"), "0.1");
    EXPECT_EQ(StoredPlainText("Bool"), "True");
    EXPECT_EQ(StoredPlainText("Off"), "False");

    EXPECT_EQ(StoredSettingsAES::GetInt("Int"), INT_MIN);
    EXPECT_EQ(StoredSettingsAES::GetLong("Long"), 1'099'511'627'776);
    EXPECT_EQ(StoredSettingsAES::GetFloat("Float"), 0.1f);
    EXPECT_EQ(StoredSettingsAES::GetDouble("Double"), 0.1);
    EXPECT_TRUE(StoredSettingsAES::GetBool("Bool"));
    // The default is the opposite of the stored value, so a read that fell back to it would be
    // noticed.
    EXPECT_FALSE(StoredSettingsAES::GetBool("Off", true));
}

TEST_F(StoredSettingsAESTest, UnsetOrUnparsableValuesGiveTheDefault) {
    EXPECT_EQ(StoredSettingsAES::GetString("Email", "none"), "none");
    EXPECT_EQ(StoredSettingsAES::GetInt("Never", 9), 9);
    EXPECT_TRUE(StoredSettingsAES::GetBool("Never", true));

    // Empty text encrypts to empty cipher text, which does not decrypt, so a value set to empty
    // reads like one that was never set.
    StoredSettingsAES::SetString("NickName", "");
    EXPECT_EQ(StoredSettingsAES::GetString("NickName", "anon"), "anon");

    StoredSettingsAES::SetString("Coins", "lots");
    EXPECT_EQ(StoredSettingsAES::GetInt("Coins", 5), 5);
    EXPECT_EQ(StoredSettingsAES::GetLong("Coins", 6), 6);
    EXPECT_EQ(StoredSettingsAES::GetFloat("Coins", 0.5f), 0.5f);
    EXPECT_EQ(StoredSettingsAES::GetDouble("Coins", 1.5), 1.5);
    EXPECT_FALSE(StoredSettingsAES::GetBool("Coins", false));

    StoredSettingsAES::SetString("Big", "99999999999");
    // The number is too large for an int, so that getter gives the default and not a cut-off
    // value. It fits in a long.
    EXPECT_EQ(StoredSettingsAES::GetInt("Big", -1), -1);
    EXPECT_EQ(StoredSettingsAES::GetLong("Big", -1), 99'999'999'999);

    StoredSettingsAES::SetString("Spaced", " 12");
    // Leading space is not skipped: the whole text must be the number.
    EXPECT_EQ(StoredSettingsAES::GetInt("Spaced", -1), -1);

    for (const char* text : {"TRUE", "true", "tRuE"}) {
        StoredSettingsAES::SetString("Flag", text);
        EXPECT_TRUE(StoredSettingsAES::GetBool("Flag", false)) << text;
    }
    StoredSettingsAES::SetString("Flag", "FALSE");
    EXPECT_FALSE(StoredSettingsAES::GetBool("Flag", true));
    // Only true and false are recognised, in any case. The default is true here, so the result
    // comes from it and not from the word.
    StoredSettingsAES::SetString("Flag", "yes");
    EXPECT_TRUE(StoredSettingsAES::GetBool("Flag", true));
}

// An entry that no longer decrypts (damaged file, other key) reads as the caller's default,
// and the log says so without anything that would help read the player's data.
TEST_F(StoredSettingsAESTest, AnEntryThatDoesNotDecryptGivesTheDefault) {
    const std::string entry = StoredSettingsAES::EntryName("UserID");
    // 16 zero bytes encrypt to a valid block, but removing the zero padding leaves nothing, which
    // counts as a failed decryption.
    auto zeros = AESUtil::Encrypt(std::vector<uint8_t>(16, 0), AESKey::DefaultKey(), AESKey::DefaultIV());
    ASSERT_TRUE(zeros.has_value());
    const std::string allZero(zeros->begin(), zeros->end());
    // The three kinds of damage fail at different steps: text that is not Base64, 15 bytes that
    // make no whole block, and a block that decrypts to zeros alone.
    for (const std::string& damaged : {std::string("%%not-base64%%"), std::string("AAECAwQFBgcICQoLDA0O"), allZero}) {
        // Written to the plain settings under the digest name, since a set through
        // StoredSettingsAES would encrypt the text properly.
        StoredSettings::Shared().SetString(entry, damaged);
        Engine::LogCapture log;
        EXPECT_EQ(StoredSettingsAES::GetString("UserID", "guest"), "guest") << damaged;
        EXPECT_EQ(StoredSettingsAES::GetInt("UserID", 4), 4) << damaged;
        // One line for each of the two reads, so a failure is not reported by several layers at
        // once.
        ASSERT_EQ(log.Lines().size(), 2u) << damaged;
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.find(damaged), std::string::npos) << line;
            EXPECT_EQ(line.find(AESKey::DefaultKey()), std::string::npos) << line;
            EXPECT_EQ(line.find(AESKey::DefaultIV()), std::string::npos) << line;
        }
    }
}

TEST_F(StoredSettingsAESTest, WithoutKeyMaterialASetKeepsTheOldEntry) {
    StoredSettingsAES::SetString("Email", "ann@example.org");
    std::string before = FileText();
    // The folder does not exist, so no key can be loaded, while the settings file stays where it
    // is.
    AESKey::Setup(folder_ / "no-such-folder");
    Engine::LogCapture log;
    StoredSettingsAES::SetString("Email", "bob@example.org");
    EXPECT_EQ(log.Count("[StoredSettingsAES] Not stored"), 1u);
    EXPECT_EQ(FileText(), before);
    // The old entry is still in the file but cannot be decrypted without the key, so the read
    // gives the default.
    EXPECT_EQ(StoredSettingsAES::GetString("Email", "none"), "none");
    AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets");
    // With the key back the first address is readable again: the failed set neither replaced nor
    // removed it.
    EXPECT_EQ(StoredSettingsAES::GetString("Email", "none"), "ann@example.org");
}

}  // namespace
