/*
 * Checks that form fields are added as encrypted text that decrypts back to the input, and that
 * the encoded body escapes reserved characters. Key material is process-wide state set through
 * AESKey::Setup, so the fixture loads it before each of its tests and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/WWWFormAESExtention.h"

namespace {

class WWWFormAESTest : public ::testing::Test {
protected:
    void SetUp() override { AESKey::Setup(std::filesystem::path(KL_SOURCE_DIR) / "assets"); }
    void TearDown() override { AESKey::Setup({}); }
};

TEST_F(WWWFormAESTest, ValueTravelsAsCipherTextThatDecryptsBack) {
    WWWForm form;
    ASSERT_TRUE(WWWFormAESExtention::AddFieldAES(form, "score", "1250"));
    ASSERT_EQ(form.Fields().size(), 1u);
    EXPECT_EQ(form.Fields()[0].first, "score");
    EXPECT_NE(form.Fields()[0].second, "1250");
    EXPECT_EQ(AESUtil::DefaultDecrypt(form.Fields()[0].second), "1250");
}

TEST_F(WWWFormAESTest, AllFormHidesTheNameToo) {
    WWWForm form;
    ASSERT_TRUE(WWWFormAESExtention::AddFieldAESAll(form, "email", "a@b.c"));
    EXPECT_EQ(AESUtil::DefaultDecrypt(form.Fields()[0].first), "email");
    EXPECT_EQ(AESUtil::DefaultDecrypt(form.Fields()[0].second), "a@b.c");
}

TEST_F(WWWFormAESTest, BodyEscapesTheBase64Alphabet) {
    WWWForm form;
    form.AddField("k", "a+b/c=");
    form.AddField("x y", "1");
    // A bare + means a space in form encoding, so a literal + must become %2B while the space in
    // the name becomes +.
    EXPECT_EQ(form.EncodedBody(), "k=a%2Bb%2Fc%3D&x+y=1");
}

TEST(WWWFormAESNoKey, WithoutKeyMaterialNothingIsSentInTheClear) {
    AESKey::Setup(std::filesystem::temp_directory_path() / "kl-no-such-folder");
    WWWForm form;
    EXPECT_FALSE(WWWFormAESExtention::AddFieldAES(form, "score", "1250"));
    // A refused add leaves no partial field behind.
    EXPECT_TRUE(form.Fields().empty());
    AESKey::Setup({});
}

}  // namespace
