#include "foundation/security/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    for (size_t length = 0; length < 260; ++length) {
        std::vector<uint8_t> bytes(length);
        for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(255 - (i * 7) % 256);
        std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        auto back = Base64::Decode(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, bytes);
    }
}

TEST(Base64, RejectsAnythingButTheStrictForm) {
    const char* bad[] = {
        "Zg=",         // not a whole quartet
        "Zg",          // padding left out
        "Zg==\n",      // line break
        "Zm 9v",       // whitespace
        "Zg-_",        // URL-safe alphabet
        "Zh==",        // bits beyond the last byte are set
        "Zm9=",        // likewise with one pad
        "Zm=v",        // padding in the middle
        "=Zm9",        // padding first
        "Zg==Zm9v",    // padding before the end
        "Zm9v====",    // a quartet of padding
        "Z===",        // three pads
        "Zm9v\xc3\xa9==", // non-ASCII
    };
    for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
