/*
 * Checks the text that the JSON token classes and JsonWriter produce. Two forms are compared
 * throughout: the JSON form a token takes inside a collection, and the plain form its own ToString
 * gives, which drops the ".0" of a whole double and the quotes and escapes of a string. Compact
 * gets the first form for a single token, so most tests are one line per value. The later tests
 * cover reading back, indentation, the writer's refusals, shared tokens and the locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "json/Json.h"

namespace {

// A scalar's own ToString gives the plain form, so the value is printed as the one element of an
// array and the two brackets are cut off: 3.0 gives "[3.0]" and then "3.0".
std::string Compact(const JTokenPtr& value) {
    auto array = JArray::New();
    array->Add(value);
    std::string text = array->ToString();
    return text.substr(1, text.size() - 2);
}

struct DoubleCase {
    // The number under test, with its text inside a collection and its text from ToString;
    // OptString must agree with the latter.
    double value;
    const char* json;
    const char* plain;
};

TEST(JsonWriter, DoublesUseFifteenSignificantDigits) {
    // The rows sit at the edges of the format. 0.1 + 0.2 is slightly above 0.3, and the excess
    // vanishes at fifteen digits. 999999999999999 has exactly fifteen digits and stays in fixed
    // form, while 1e15 needs sixteen and takes an exponent. On the small side 0.0001 stays fixed
    // and 0.00001 becomes 1E-05.
    const DoubleCase cases[] = {
        {3, "3.0", "3"},
        {0.1 + 0.2, "0.3", "0.3"},
        {0.0001, "0.0001", "0.0001"},
        {0.00001, "1E-05", "1E-05"},
        {1e20, "1E+20", "1E+20"},
        {123456789012.0, "123456789012.0", "123456789012"},
        {1e15, "1E+15", "1E+15"},
        {999999999999999.0, "999999999999999.0", "999999999999999"},
        {-2.5, "-2.5", "-2.5"},
        {1.0 / 3, "0.333333333333333", "0.333333333333333"},
        {1.5e-300, "1.5E-300", "1.5E-300"},
        {0.0, "0.0", "0"},
    };
    for (const auto& c : cases) {
        auto token = std::make_shared<JDouble>(c.value);
        EXPECT_EQ(Compact(token), c.json) << c.value;
        EXPECT_EQ(token->ToString(), c.plain) << c.value;
        EXPECT_EQ(token->OptString(""), c.plain) << c.value;
    }
}

TEST(JsonWriter, FloatsUseSevenSignificantDigits) {
    // A float cannot hold 16777217, so it is already 16777216 when printed, and seven digits round
    // that to 1.677722E+07.
    EXPECT_EQ(Compact(std::make_shared<JFloat>(16777217.0f)), "1.677722E+07");
    EXPECT_EQ(Compact(std::make_shared<JFloat>(0.1f)), "0.1");
    EXPECT_EQ(Compact(std::make_shared<JFloat>(2.0f)), "2.0");
    EXPECT_EQ(std::make_shared<JFloat>(2.0f)->ToString(), "2");
}

TEST(JsonWriter, NonFiniteNumbersPrintAsNullSoTheTextReadsAgain) {
    auto array = JArray::New();
    array->Add(std::numeric_limits<double>::quiet_NaN());
    array->Add(std::numeric_limits<double>::infinity());
    array->Add(-std::numeric_limits<float>::infinity());
    array->Add(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(array->ToString(), "[null,null,null,null]");
    EXPECT_NE(JToken::OptParse(array->ToString()), nullptr);
    // Alone, outside a collection, the same values keep readable names, since that text is not
    // meant to be parsed as JSON.
    EXPECT_EQ(std::make_shared<JDouble>(std::numeric_limits<double>::infinity())->ToString(), "Infinity");
    EXPECT_EQ(std::make_shared<JDouble>(std::numeric_limits<double>::quiet_NaN())->ToString(), "NaN");
}

TEST(JsonWriter, ScalarsInBothForms) {
    auto array = JArray::New();
    array->Add(true);
    array->Add(false);
    array->Add(nullptr);
    array->Add(std::make_shared<JNone>());
    array->Add(-42);
    // This value does not fit 32 bits, so it shows that the wide integer keeps all its digits.
    array->Add(int64_t{-5000000000});
    EXPECT_EQ(array->ToString(), "[true,false,null,null,-42,-5000000000]");
    EXPECT_EQ(std::make_shared<JBool>(true)->ToString(), "True");
    EXPECT_EQ(std::make_shared<JNull>()->ToString(), "null");
    EXPECT_EQ(std::make_shared<JNone>()->ToString(), "null");
    EXPECT_EQ(std::make_shared<JString>("a\"b")->ToString(), "a\"b");
}

TEST(JsonWriter, StringsEscapeEverythingOutsidePrintableAscii) {
    EXPECT_EQ(Compact(std::make_shared<JString>("\xC3\xA9\n")), "\"\\u00E9\\n\"");
    EXPECT_EQ(Compact(std::make_shared<JString>("a/b")), "\"a/b\"");
    EXPECT_EQ(Compact(std::make_shared<JString>("\"\\\b\t\f\r")), "\"\\\"\\\\\\b\\t\\f\\r\"");
    // The explicit length hands over exactly three bytes. 0x7F is ASCII but not printable, so it
    // is escaped like the control characters below 0x20.
    EXPECT_EQ(Compact(std::make_shared<JString>(std::string("\x01\x1F\x7F", 3))), "\"\\u0001\\u001F\\u007F\"");
    EXPECT_EQ(Compact(std::make_shared<JString>(std::string(1, '\0'))), "\"\\u0000\"");
    // A character beyond the first plane is a surrogate pair, written as two escapes.
    EXPECT_EQ(Compact(std::make_shared<JString>("\xF0\x9F\x98\x80")), "\"\\uD83D\\uDE00\"");
    EXPECT_EQ(Compact(std::make_shared<JString>("\xE4\xB8\xAD")), "\"\\u4E2D\"");
    EXPECT_EQ(Compact(std::make_shared<JString>("'")), "\"'\"");
}

TEST(JsonWriter, InvalidUtf8PrintsAsReplacementCharacter) {
    // The number of replacements follows how far a sequence was valid. E4 B8 is a correct
    // beginning of a three-byte character, so both bytes collapse into one replacement and the z
    // survives. C0 can never begin a character, and A0 may not follow ED, so there each byte is
    // replaced by itself.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFFz", "\"a\\uFFFDz\""},
        {"\xC3", "\"\\uFFFD\""},                      // truncated at the end
        {"\xE4\xB8z", "\"\\uFFFDz\""},                // truncated inside, one replacement
        {"\xC0\xAF", "\"\\uFFFD\\uFFFD\""},          // overlong form
        {"\xED\xA0\x80", "\"\\uFFFD\\uFFFD\\uFFFD\""},  // an encoded surrogate
        {"\xF4\x90\x80\x80", "\"\\uFFFD\\uFFFD\\uFFFD\\uFFFD\""},  // beyond U+10FFFF
        {"\x80", "\"\\uFFFD\""},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(Compact(std::make_shared<JString>(text)), json);
}

TEST(JsonWriter, PrintedTextReadsBackToTheSameText) {
    auto object = JObject::New();
    object->Set("text", "caf\xC3\xA9 \xF0\x9F\x98\x80 \"q\" \\ / \x01");
    object->Set("pi", 3.14159265358979);
    // Fifteen digits do not restore one third exactly, so the test compares texts: the number read
    // back differs in its last bits but prints the same digits again.
    object->Set("third", 1.0 / 3);
    object->Set("f", 0.1f);
    object->Set("big", int64_t{1} << 40);
    const std::string text = object->ToString();
    auto back = JObject::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), text);
    // Equal texts alone would miss an escape that is misread and then written back the same way,
    // so the decoded string is compared with the original too.
    EXPECT_EQ(back->At("text")->AsString(), object->At("text")->AsString());
}

TEST(JsonWriter, IndentedForm) {
    auto object = JObject::Parse(R"({"a":1,"long":[1,{"x":true}],"bb":{},"e":[],"c":"s"})");
    ASSERT_TRUE(object);
    // A name is padded to the longest name printed so far in the same object. "a" comes before
    // "long" and gets nothing, "bb" gets two extra spaces and "e" three. The nested "x" gets none,
    // so the width does not carry into an inner object.
    const std::string expected =
        "\n{\n"
        "    \"a\" : 1,\n"
        "    \"long\" : [\n"
        "        1,\n"
        "        {\n"
        "            \"x\" : true\n"
        "        }\n"
        "    ],\n"
        "    \"bb\"   : {\n"
        "    },\n"
        "    \"e\"    : [\n"
        "    ],\n"
        "    \"c\"    : \"s\"\n"
        "}";
    EXPECT_EQ(object->ToFormatString(), expected);
    EXPECT_EQ(JObject::New()->ToFormatString(), "\n{\n}");
    EXPECT_EQ(JArray::Parse("[[]]")->ToFormatString(), "\n[\n    [\n    ]\n]");
    // Padding counts characters, not bytes of their UTF-8 form.
    auto accented = JObject::Parse(R"({"\u00e9\u00e9":1,"ab":2})");
    // Both names count as two characters, so no padding appears. Counting the four UTF-8 bytes of
    // the first would put two extra spaces after "ab".
    EXPECT_EQ(accented->ToFormatString(), "\n{\n    \"\\u00E9\\u00E9\" : 1,\n    \"ab\" : 2\n}");
}

TEST(JsonWriter, OnlyCollectionsAreWholeDocuments) {
    EXPECT_THROW(std::make_shared<JInt>(3)->ToFormatString(), JsonError);
    EXPECT_THROW(std::make_shared<JNull>()->ToFormatString(), JsonError);
    JsonWriter writer;
    EXPECT_THROW(writer.Write(1), JsonError);
    JsonWriter objectWriter;
    // Inside an object a value needs a property name first, so an open collection is not enough by
    // itself.
    objectWriter.WriteObjectStart();
    EXPECT_THROW(objectWriter.Write(1), JsonError);
}

TEST(JsonWriter, MemberPrintsUnderItsSlotNameEvenWhenTheTokenIsStoredTwice) {
    auto shared = std::make_shared<JInt>(5);
    auto first = JObject::New();
    auto second = JObject::New();
    first->Set("a", shared);
    second->Set("b", shared);
    first->Set("c", shared);
    // The token holds only one name, that of its last slot, "c". Printing from it would give "c"
    // twice in the first object and a wrong name in the second, so the writer has to use the key
    // of the slot.
    EXPECT_EQ(first->ToString(), R"({"a":5,"c":5})");
    EXPECT_EQ(second->ToString(), R"({"b":5})");
    EXPECT_EQ(shared->Name(), "c");
    EXPECT_TRUE(JObject::Parse(first->ToString()));
}

// A numpunct that would turn 1.5 into "1,5" and 1000 into "1.000" if anything consulted it.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(JsonWriter, NumbersIgnoreTheLocale) {
    // The locale object owns the facet made with new and deletes it. The C locale is set
    // separately below, because a combined locale without a name need not change it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the machine has it
    auto array = JArray::Parse("[1.5,1000,2.5e3]");
    const std::string text = array->ToString();
    const std::string plain = array->At(0)->ToString();
    // Both locales go back before the expectations, so a failure message is not formatted with the
    // comma locale and the next tests start unchanged.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(text, "[1.5,1000,2500.0]");
    EXPECT_EQ(plain, "1.5");
}

}  // namespace
