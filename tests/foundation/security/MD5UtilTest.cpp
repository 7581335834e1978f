/*
 * Checks that MD5 digests come out as lower-case hex, that the text and byte forms agree, and that
 * digests can be compared without regard to case.
 */
#include "foundation/security/MD5Util.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MD5Util, GivesLowerCaseHexOfTheReferenceSuite) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"UserID", "571d3640ec082216baf4357f49b47eb5"},
    };
    // The digest of "UserID" is also the entry name that the encrypted settings tests expect in
    // their file.
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5Util::GetMD5(text), digest) << text;
}

TEST(MD5Util, ByteAndTextFormsAgreeOnUtf8) {
    std::string text = "红心 A";
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The text has characters of several bytes, so equal digests show that the text form hashes
    // its UTF-8 bytes. A digest of 16 bytes is 32 hex digits.
    EXPECT_EQ(MD5Util::GetMD5(bytes), MD5Util::GetMD5(text));
    EXPECT_EQ(MD5Util::GetMD5(text).size(), 32u);
}

TEST(MD5Util, EqualIgnoreCaseComparesDigestsWithoutCase) {
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("57C7869106FD3BE06D0E273A1FD8BBD3", "571d3640ec082216baf4357f49b47eb5"));
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("", ""));
    // These differ in the last digit only, and the next pair in length only.
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("571d3640ec082216baf4357f49b47eb5", "576305c9b0f458a0c90e9c1ae1a68316"));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abcd"));
}

}  // namespace
