/*
 * Checks where the default AES key and IV come from. The packaged record is the base, a record in
 * the data folder overrides it, and the environment variables override both, each field on its
 * own. Setup names the folders and reports overrides of the wrong length, while the getters give
 * the values that AESUtil's default operations work with. The folders and the environment are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "foundation/security/AESKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "foundation/security/AESUtil.h"

namespace {

namespace fs = std::filesystem;
using Engine::AtomicFile;

class AESKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kl-key-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        // Variables set in the shell that runs the tests would override the packaged record and
        // break the comparisons.
        unsetenv("KL_AES_KEY");
        unsetenv("KL_AES_IV");
        // The expected values are read from the asset itself, so the tests hold no copy of them
        // and go on working when the record changes.
        auto packaged = JObject::Parse(*AtomicFile::ReadAllText(Assets() / "AESKey.json"));
        packagedKey_ = packaged->OptString("key");
        packagedIV_ = packaged->OptString("iv");
    }
    void TearDown() override {
        unsetenv("KL_AES_KEY");
        unsetenv("KL_AES_IV");
        // Setup keeps its folders in static state; without this the next test would start with a
        // folder that is deleted on the next line.
        AESKey::Setup({});
        fs::remove_all(folder_);
    }
    static fs::path Assets() { return fs::path(KL_SOURCE_DIR) / "assets"; }

    fs::path folder_;
    std::string packagedKey_;
    std::string packagedIV_;
};

TEST_F(AESKeyTest, ThePackagedRecordHoldsAnAes128KeyAndIv) {
    AESKey::Setup(Assets());
    EXPECT_EQ(AESKey::DefaultKey(), packagedKey_);
    EXPECT_EQ(AESKey::DefaultIV(), packagedIV_);
    EXPECT_EQ(AESKey::Key("AESKey"), packagedKey_);
    EXPECT_EQ(packagedKey_.size(), 16u);
    EXPECT_EQ(packagedIV_.size(), 16u);
    auto cipher = AESUtil::DefaultEncrypt("{\"ModGame\":{}}");
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(AESUtil::DefaultDecrypt(*cipher), "{\"ModGame\":{}}");
    // Decrypting with the explicit packaged values shows that the default operations use exactly
    // these, and not merely some pair that agrees with itself.
    EXPECT_EQ(AESUtil::Decrypt(*cipher, packagedKey_, packagedIV_), "{\"ModGame\":{}}");
}

TEST_F(AESKeyTest, TheDataFolderAndThenTheEnvironmentOverrideFieldByField) {
    fs::path data = folder_ / "data";
    // The record has a key but no IV, so the key is overridden and the IV still comes from the
    // package.
    ASSERT_TRUE(AtomicFile::WriteAllText(data / "AESKey.json", "{\"key\":\"OwyTcgAoPpcfnl53\"}"));
    AESKey::Setup(Assets(), data);
    EXPECT_EQ(AESKey::DefaultKey(), "OwyTcgAoPpcfnl53");
    EXPECT_EQ(AESKey::DefaultIV(), packagedIV_);

    // Setup is not called again: the getters must pick up a variable that is set after it.
    setenv("KL_AES_IV", "EnvironmentIV-16", 1);
    EXPECT_EQ(AESKey::DefaultIV(), "EnvironmentIV-16");
    setenv("KL_AES_KEY", "EnvironmentKey16", 1);
    EXPECT_EQ(AESKey::DefaultKey(), "EnvironmentKey16");

    // Only the default record is overridden.
    ASSERT_TRUE(AtomicFile::WriteAllText(folder_ / "Other.json", "{\"key\":\"OtherKey-16bytes\",\"iv\":\"OtherIV-16bytes!\"}"));
    ASSERT_TRUE(AtomicFile::WriteAllText(data / "Other.json", "{\"key\":\"NotThisOne\",\"iv\":\"NorThisOne\"}"));
    // Now folder_ takes the place of the assets and data is still the override folder. Both hold
    // an Other.json, and the one in folder_ must win.
    AESKey::Setup(folder_, data);
    EXPECT_EQ(AESKey::Key("Other"), "OtherKey-16bytes");
    EXPECT_EQ(AESKey::IV("Other"), "OtherIV-16bytes!");
}

// A key of the wrong length would read every good copy as unreadable and stop all saving: it
// is passed over at start, with its cause said once, and the copies stay readable.
TEST_F(AESKeyTest, AnOverrideOfTheWrongLengthIsPassedOverAndSaidOnce) {
    // One row of the table. A null input is left unset, and an empty key or iv means that the
    // packaged value is expected. A null logged means that Setup must say nothing about keys.
    struct Case {
        const char* name;
        const char* envKey;
        const char* envIV;
        const char* ownRecord;  // the data folder's AESKey.json, or null
        std::string key;        // what is used
        std::string iv;
        const char* logged;
    };
    const std::string own = "OwyTcgAoPpcfnl53";
    const std::vector<Case> cases{
        {"a short key in the environment", "too short", nullptr, nullptr, "", "",
         "[AESKey] KL_AES_KEY holds 9 bytes, not the 16, 24 or 32 of a key; it is not used"},
        {"a long IV in the environment", nullptr, "an IV of twenty bytes", nullptr, "", "",
         "[AESKey] KL_AES_IV holds 21 bytes, not the 16 of an IV; it is not used"},
        {"a 32-byte key in the environment", "0123456789abcdef0123456789abcdef", nullptr, nullptr,
         "0123456789abcdef0123456789abcdef", "", nullptr},
        {"a bad key in the environment over a good own record", "x", nullptr, "{\"key\":\"OwyTcgAoPpcfnl53\"}", own, "",
         "KL_AES_KEY holds 1 bytes"},
        {"a bad own record", nullptr, nullptr, "{\"key\":\"OwnKeyOfThePlayer\",\"iv\":\"short\"}", "", "",
         "AESKey.json holds 17 bytes, not the 16, 24 or 32 of a key; it is not used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsetenv("KL_AES_KEY");
        unsetenv("KL_AES_IV");
        if (c.envKey) setenv("KL_AES_KEY", c.envKey, 1);
        if (c.envIV) setenv("KL_AES_IV", c.envIV, 1);
        // A folder named after the case keeps the record of one case out of the next.
        const fs::path data = folder_ / c.name;
        if (c.ownRecord) {
            ASSERT_TRUE(AtomicFile::WriteAllText(data / "AESKey.json", c.ownRecord));
        }
        Engine::LogCapture log;
        AESKey::Setup(Assets(), data);
        // Said at start, before any use.
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            EXPECT_EQ(log.Count("[AESKey]"), 0u);
        }
        // Counted after Setup has reported. The getters and the round trip below must add no line,
        // or the same cause would be logged again at each use.
        const size_t lines = log.Lines().size();
        // A rejected variable falls back to the next source, not straight to the package: with "x"
        // in the environment and a good own record, the own key is used.
        EXPECT_EQ(AESKey::DefaultKey(), c.key.empty() ? packagedKey_ : c.key);
        EXPECT_EQ(AESKey::DefaultIV(), c.iv.empty() ? packagedIV_ : c.iv);
        auto cipher = AESUtil::DefaultEncrypt("{\"ModGame\":{}}");
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(AESUtil::DefaultDecrypt(*cipher), "{\"ModGame\":{}}");
        EXPECT_EQ(log.Lines().size(), lines) << "said once only";
    }
}

TEST_F(AESKeyTest, AMissingOrBrokenRecordFailsEveryDefaultOperationAndSaysWhy) {
    // The folder is still empty, so there is no record to find. The getter, the encryption and the
    // decryption each report it, which gives at least three lines.
    AESKey::Setup(folder_);
    {
        Engine::LogCapture log;
        EXPECT_EQ(AESKey::DefaultKey(), "");
        EXPECT_FALSE(AESUtil::DefaultEncrypt("text").has_value());
        EXPECT_FALSE(AESUtil::DefaultDecrypt("EDyOmGWxcM+xwccto6vDlQ==").has_value());
        EXPECT_GE(log.Count("[AESKey] Missing resource"), 3u);
    }
    // The closing brace is left out, so the text does not parse as JSON.
    ASSERT_TRUE(AtomicFile::WriteAllText(folder_ / "AESKey.json", "{\"key\": \"OnlyTheKey-here!\""));
    AESKey::Setup(folder_);
    {
        Engine::LogCapture log;
        EXPECT_EQ(AESKey::DefaultKey(), "");
        EXPECT_EQ(log.Count("[AESKey] Not a key record"), 1u);
    }
    // The iv is a number and not a string. It reads as empty, but the key beside it stays usable.
    ASSERT_TRUE(AtomicFile::WriteAllText(folder_ / "AESKey.json", "{\"key\": \"OnlyTheKey-here!\", \"iv\": 16}"));
    AESKey::Setup(folder_);
    {
        Engine::LogCapture log;
        EXPECT_EQ(AESKey::DefaultIV(), "");
        EXPECT_EQ(AESKey::DefaultKey(), "OnlyTheKey-here!");
        // Both getters have run by now, yet the incomplete record is reported once.
        EXPECT_EQ(log.Count("lacks \"key\" or \"iv\""), 1u);
        // The record holds a real key, so the report may name the missing field but not quote what
        // was read.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find("OnlyTheKey"), std::string::npos) << line;
    }
}

}  // namespace
