/*
 * Checks which texts the parser accepts, what tokens they become and what each rejection says. The
 * reader goes beyond strict JSON by accepting comments, single quotes and a byte order mark, but
 * stays strict on numbers, literals and trailing commas. Unpaired surrogates and invalid UTF-8 are
 * replaced and not refused. Errors carry a line and a column counted from 1, and the tests compare
 * the full text, so both wording and position are fixed.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "json/Json.h"

namespace {

// Returns "(parsed)" when nothing is raised, so a text that is wrongly accepted fails the
// comparison with a readable difference.
std::string ParseError(const std::string& text) {
    try {
        JToken::Parse(text);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "(parsed)";
}

// An integer becomes an int if it fits 32 bits, otherwise a long if it fits 64. A fraction or an
// exponent makes it a double even when the value is whole, so 1.0 prints as 1.0 and 1e2 as 100.0.
// The limits of both integer types are included because the negative side reaches one further.
TEST(JsonReader, NumbersAreTypedByTheirText) {
    auto array = JArray::Parse("[1,2147483648,1.0,1e2,-2147483648,-2147483649,9223372036854775807,-9223372036854775808]");
    ASSERT_TRUE(array);
    ASSERT_EQ(array->Count(), 8);
    EXPECT_TRUE(dynamic_cast<JInt*>(array->At(0).get()));
    EXPECT_TRUE(dynamic_cast<JLong*>(array->At(1).get()));
    EXPECT_TRUE(dynamic_cast<JDouble*>(array->At(2).get()));
    EXPECT_TRUE(dynamic_cast<JDouble*>(array->At(3).get()));
    EXPECT_EQ(array->At(3)->AsDouble(), 100.0);
    EXPECT_TRUE(dynamic_cast<JInt*>(array->At(4).get()));
    EXPECT_EQ(array->At(4)->AsInt(), INT32_MIN);
    EXPECT_TRUE(dynamic_cast<JLong*>(array->At(5).get()));
    EXPECT_EQ(array->At(6)->AsLong(), INT64_MAX);
    EXPECT_EQ(array->At(7)->AsLong(), INT64_MIN);
    EXPECT_EQ(array->ToString(), "[1,2147483648,1.0,100.0,-2147483648,-2147483649,9223372036854775807,-9223372036854775808]");
}

// Every decimal must read as the nearest double, whichever way the reader takes to it.
TEST(JsonReader, DecimalsReadAsTheNearestDouble) {
    std::mt19937_64 rng(42);
    std::string text = "[";
    std::vector<std::string> numbers;
    for (int i = 0; i < 20000; ++i) {
        // Up to 11 digits before the point and 24 after it give as many as 35, far more than a
        // 64-bit integer can hold, so short and long numbers are both covered.
        const int whole = static_cast<int>(rng() % 12);
        const int fraction = 1 + static_cast<int>(rng() % 24);
        std::string n = (rng() % 2) ? "-" : "";
        // The first digit is drawn from 1 to 9, since a leading zero would make the number
        // invalid. With no whole digits a single "0" is written, because a number may not begin
        // with the point.
        n += whole == 0 ? "0" : std::to_string(1 + rng() % 9);
        for (int d = 1; d < whole; ++d) n += static_cast<char>('0' + rng() % 10);
        n += '.';
        for (int d = 0; d < fraction; ++d) n += static_cast<char>('0' + rng() % 10);
        // One number in five gets an exponent from -20 to 19; to_string supplies the minus sign.
        if (rng() % 5 == 0) n += "e" + std::to_string(static_cast<int>(rng() % 40) - 20);
        numbers.push_back(n);
        text += (i ? "," : "") + n;
    }
    text += "]";
    auto array = JArray::Parse(text);
    ASSERT_TRUE(array);
    for (size_t i = 0; i < numbers.size(); ++i) {
        double expected = 0;
        // std::from_chars gives the nearest double and ignores the locale, so it serves as the
        // reference. The comparison below is exact, and an error in the last bit fails it.
        std::from_chars(numbers[i].data(), numbers[i].data() + numbers[i].size(), expected);
        ASSERT_EQ(array->At(static_cast<int>(i))->AsDouble(), expected) << numbers[i];
    }
}

TEST(JsonReader, IntegersBeyond64BitsReadAsDoubles) {
    // The first number is 2 to the 64th, just past what any 64-bit integer holds. Such values lose
    // precision but do not raise: twenty nines read as -1e20.
    auto array = JArray::Parse("[18446744073709551616,-99999999999999999999]");
    ASSERT_TRUE(array);
    EXPECT_TRUE(dynamic_cast<JDouble*>(array->At(0).get()));
    EXPECT_EQ(array->At(0)->AsDouble(), 18446744073709551616.0);
    EXPECT_EQ(array->At(1)->AsDouble(), -1e20);
}

// A magnitude too small for a double quietly becomes 0, whether written with an exponent or as a
// long row of zeros. One too large raises, and the column is that of the number's first character.
TEST(JsonReader, TinyNumbersReadAsZeroAndHugeOnesAreRejected) {
    auto array = JArray::Parse("[1e-400, 0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                               "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                               "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                               "000000000000000000000000000000000000000000000000000000000000000000000000000001]");
    ASSERT_TRUE(array);
    EXPECT_EQ(array->At(0)->AsDouble(), 0.0);
    EXPECT_EQ(array->At(1)->AsDouble(), 0.0);
    EXPECT_EQ(ParseError("[1e400]"), "Number out of range at line 1, column 2");
    EXPECT_EQ(ParseError("[-1e400]"), "Number out of range at line 1, column 2");
}

// The second a replaces the value in place, so the member keeps its position ahead of b.
TEST(JsonReader, RepeatedNameKeepsFirstSlotAndLastValue) {
    auto object = JObject::Parse(R"({"a":1,"a":2,"b":3})");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(object->At("a")->AsInt(), 2);
    EXPECT_EQ(object->ToString(), R"({"a":2,"b":3})");
}

TEST(JsonReader, AcceptsCommentsSingleQuotesAndTheQuoteEscape) {
    // Single-quoted names and strings may hold plain double quotes, and an escaped single quote is
    // accepted in either style, though strict JSON has no such escape.
    auto object = JObject::Parse("// leading line comment\n"
                                 "{ /* block\n comment */ 'a' : 'it\\'s \"x\"', // tail\n"
                                 "  \"b\": \"\\'\\/\\b\\f\\n\\r\\t\\\\\" }");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->At("a")->AsString(), "it's \"x\"");
    EXPECT_EQ(object->At("b")->AsString(), "'/\b\f\n\r\t\\");
}

TEST(JsonReader, DecodesUnicodeEscapesToUtf8) {
    // Hex digits may be in either case. The second element is a surrogate pair that must combine
    // into one four-byte character.
    auto array = JArray::Parse(R"(["\u00e9\u00E9", "\ud83d\ude00", "\u0000", "\ud800x", "\udc00", "\ud800\u0041"])");
    ASSERT_TRUE(array);
    EXPECT_EQ(array->At(0)->AsString(), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(array->At(1)->AsString(), "\xF0\x9F\x98\x80");
    // The result is one zero byte. It has to be built with a length, since a plain literal would
    // compare as an empty string.
    EXPECT_EQ(array->At(2)->AsString(), std::string(1, '\0'));
    // Half a surrogate pair cannot be UTF-8 text.
    EXPECT_EQ(array->At(3)->AsString(), "\xEF\xBF\xBDx");
    EXPECT_EQ(array->At(4)->AsString(), "\xEF\xBF\xBD");
    // A high surrogate followed by an ordinary escape loses only itself; the A after it is kept.
    // The literal is split so that A is not read as part of the hex escape.
    EXPECT_EQ(array->At(5)->AsString(), "\xEF\xBF\xBD" "A");
}

TEST(JsonReader, InvalidUtf8ReadsAsReplacementCharacters) {
    // The bytes FF and FE never occur in UTF-8, and the final C3 lacks its second byte. Each
    // becomes one replacement character.
    auto object = JObject::Parse("{\"a\xFF\":1,\"a\xFE\":2,\"ok\":\"\xE4\xB8\xAD\xC3\"}");
    ASSERT_TRUE(object);
    // Both bad names read as the same text, so they are one member, as they print.
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"a\xEF\xBF\xBD", "ok"}));
    // Since both names turn into the same text, the usual rule for repeated names applies and the
    // last value wins.
    EXPECT_EQ(object->At("a\xEF\xBF\xBD")->AsInt(), 2);
    EXPECT_EQ(object->At("ok")->AsString(), "\xE4\xB8\xAD\xEF\xBF\xBD");
    // The writer escapes characters outside ASCII with upper-case hex digits.
    EXPECT_EQ(object->ToString(), R"({"a\uFFFD":2,"ok":"\u4E2D\uFFFD"})");
}

// Blank or comment-only text is not an error. The result is an empty pointer, which callers have
// to check before using it.
TEST(JsonReader, TextWithoutTokenParsesToNull) {
    for (const char* text : {"", "   \n\t", "// only a comment", "/* only */ /* comments */"}) {
        EXPECT_EQ(JToken::Parse(text), nullptr) << text;
    }
}

// After the first value the reader looks at one more token and then stops. That token may be
// anything valid, which is why "garbage" after "x" goes unnoticed, while a broken token directly
// after the value still raises.
TEST(JsonReader, OnlyTheFirstValueIsReadButTheNextTokenMustBeWellFormed) {
    auto object = JObject::Parse(R"({"a":1} {"b":2})");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->ToString(), R"({"a":1})");
    for (const char* text : {"{} ]", "[] 12", "{} \"x\" garbage", "[] true", "{}  // note", "[],"}) {
        EXPECT_NO_THROW(JToken::Parse(text)) << text;
    }
    EXPECT_EQ(ParseError("{} @"), "Unexpected character '@' at line 1, column 4");
    EXPECT_EQ(ParseError("{} \"open"), "Unterminated string at line 1, column 4");
    EXPECT_EQ(ParseError("[] tru"), "Unexpected end of text at line 1, column 7");
    EXPECT_EQ(ParseError("[] /* open"), "Unterminated comment at line 1, column 4");
}

struct Rejection {
    const char* text;
    const char* message;
};

// Each pair below becomes its own test case, so a failure points at a single text.
class JsonReaderRejects : public testing::TestWithParam<Rejection> {};

TEST_P(JsonReaderRejects, WithItsMessage) {
    EXPECT_EQ(ParseError(GetParam().text), GetParam().message) << GetParam().text;
}

// The column depends on the error. Strings and numbers report where they begin, bad escapes their
// backslash, and wrong characters their own place. An early end reports one past the last
// character, so "[1,2" gives column 5. In "[1.5.2]" the number 1.5 is complete, so the second
// point is the unexpected character.
INSTANTIATE_TEST_SUITE_P(
    Malformed, JsonReaderRejects,
    testing::Values(
        Rejection{"42", "Top-level value must be an object or an array at line 1, column 1"},
        Rejection{"\"text\"", "Top-level value must be an object or an array at line 1, column 1"},
        Rejection{"  true", "Top-level value must be an object or an array at line 1, column 3"},
        Rejection{"null", "Top-level value must be an object or an array at line 1, column 1"},
        Rejection{"{", "Unexpected end of text at line 1, column 2"},
        Rejection{"[1,2", "Unexpected end of text at line 1, column 5"},
        Rejection{"{\"a\":1", "Unexpected end of text at line 1, column 7"},
        Rejection{"{\"a\"", "Unexpected end of text at line 1, column 5"},
        Rejection{"[1,]", "Unexpected character ']' at line 1, column 4"},
        Rejection{"{\"a\":1,}", "Unexpected character '}' at line 1, column 8"},
        Rejection{"{a:1}", "Unexpected character 'a' at line 1, column 2"},
        Rejection{"{\"a\" 1}", "Unexpected character '1' at line 1, column 6"},
        Rejection{"[1 2]", "Unexpected character '2' at line 1, column 4"},
        Rejection{"[\"abc]", "Unterminated string at line 1, column 2"},
        Rejection{"['abc\"]", "Unterminated string at line 1, column 2"},
        Rejection{"[\"a\nb\"]", "Control character in string at line 1, column 4"},
        Rejection{"[\"\\x\"]", "Invalid escape sequence at line 1, column 3"},
        Rejection{"[\"\\u12G4\"]", "Invalid escape sequence at line 1, column 3"},
        Rejection{"[\"\\u12\"]", "Invalid escape sequence at line 1, column 3"},
        Rejection{"[True]", "Unexpected character 'T' at line 1, column 2"},
        Rejection{"[nul]", "Unexpected character ']' at line 1, column 5"},
        Rejection{"[NaN]", "Unexpected character 'N' at line 1, column 2"},
        Rejection{"[01]", "Invalid number at line 1, column 2"},
        Rejection{"[-]", "Invalid number at line 1, column 2"},
        Rejection{"[1.]", "Invalid number at line 1, column 2"},
        Rejection{"[.5]", "Unexpected character '.' at line 1, column 2"},
        Rejection{"[1e]", "Invalid number at line 1, column 2"},
        Rejection{"[+1]", "Unexpected character '+' at line 1, column 2"},
        Rejection{"[1.5.2]", "Unexpected character '.' at line 1, column 5"},
        Rejection{"[1 / 2]", "Unexpected character '/' at line 1, column 4"},
        Rejection{"[\n  1,\n  @]", "Unexpected character '@' at line 3, column 3"},
        Rejection{"[\x01]", "Unexpected byte 0x01 at line 1, column 2"}));

TEST(JsonReader, NestingIsLimitedTo512Levels) {
    // Exactly 512 levels must still parse; one more fails at the bracket that opens level 513.
    const std::string deepest = std::string(512, '[') + std::string(512, ']');
    EXPECT_NO_THROW(JToken::Parse(deepest));
    const std::string tooDeep = std::string(513, '[') + std::string(513, ']');
    EXPECT_EQ(ParseError(tooDeep), "Nesting deeper than 512 levels at line 1, column 513");
    std::string objects;
    // Each level takes five characters, so level 513 opens at column 512 * 5 + 1 = 2561. The error
    // must come there, long before the unclosed end of the text.
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    EXPECT_EQ(ParseError(objects), "Nesting deeper than 512 levels at line 1, column 2561");
}

// Valid text of the other kind, or no text, gives an empty pointer, while malformed text raises.
// Callers have to handle both outcomes.
TEST(JsonReader, ParseFormsByKind) {
    EXPECT_EQ(JObject::Parse("[1]"), nullptr);
    EXPECT_EQ(JArray::Parse("{}"), nullptr);
    EXPECT_EQ(JObject::Parse(""), nullptr);
    EXPECT_THROW(JObject::Parse("{"), JsonError);
    EXPECT_THROW(JArray::Parse("[1"), JsonError);
    EXPECT_THROW(JToken::Parse("3"), JsonError);
}

TEST(JsonReader, OptParseNeverRaises) {
    for (const char* text : {"", "[1,2]", "{\"a\":", "3", "garbage"}) {
        auto object = JObject::OptParse(text);
        ASSERT_TRUE(object) << text;
        EXPECT_EQ(object->Count(), 0) << text;
        auto array = JArray::OptParse(text);
        ASSERT_TRUE(array) << text;
        // "[1,2]" is the one text here that is a valid array, so only its count is not expected to
        // be 0.
        if (std::string(text) != "[1,2]") {
            EXPECT_EQ(array->Count(), 0) << text;
        }
    }
    auto def = JObject::New();
    // The default is returned as the same pointer, not as a copy, so changes to the result reach
    // the caller's object.
    EXPECT_EQ(JObject::OptParse("[]", def), def);
    EXPECT_EQ(JObject::OptParse("{\"a\":1}", def)->At("a")->AsInt(), 1);
    auto arrayDef = JArray::New();
    EXPECT_EQ(JArray::OptParse("{}", arrayDef), arrayDef);
    auto tokenDef = JObject::New();
    EXPECT_EQ(JToken::OptParse("{", tokenDef), tokenDef);
    // Empty text parses without error to an empty pointer, so the default is not used. Only
    // malformed text brings it in here, and this result still needs a null check.
    EXPECT_EQ(JToken::OptParse("", tokenDef), nullptr);
    EXPECT_TRUE(JToken::OptParse("[]", tokenDef)->IsArray());
}

TEST(JsonReader, LeadingByteOrderMarkIsSkipped) {
    // The three bytes before the brace are the UTF-8 byte order mark.
    auto object = JObject::Parse("\xEF\xBB\xBF{\"a\":1}");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->At("a")->AsInt(), 1);
}

TEST(JsonReader, BigObjectsKeepTextOrderAndFindEveryMember) {
    std::string text = "{";
    for (int i = 0; i < 500; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    // Repeats k7 at the very end, so the reader has to find the early member among 500 instead of
    // adding another.
    text += ",\"k7\":\"again\"}";
    auto object = JObject::Parse(text);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Count(), 500);
    for (int i = 0; i < 500; ++i) {
        // k7 now holds a string that is no number, so it is checked separately below.
        if (i == 7) continue;
        ASSERT_EQ(object->At("k" + std::to_string(i))->OptInt(-1), i);
    }
    EXPECT_EQ(object->At("k7")->AsString(), "again");
    // The replaced member still stands at position 7, and the last name at 499, so the repeat
    // moved nothing.
    EXPECT_EQ(object->Keys()[7], "k7");
    EXPECT_EQ(object->Keys()[499], "k499");
}

}  // namespace
