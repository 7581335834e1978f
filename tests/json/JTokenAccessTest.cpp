/*
 * Checks how tokens are read as plain values and how plain values become tokens. Reads come in
 * three families: As raises when the kind does not fit, Opt falls back to a default, and Get
 * returns an empty result. Opt is also the most lenient, since it converts between text and
 * numbers where the others refuse. Further tests cover path lookup, equality with its matching
 * hash, and building tokens from containers, enumerations and types that convert themselves. Exact
 * error texts are compared through ErrorOf, so rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <map>

#include "json/Json.h"
#include "json/JsonErrorText.h"

namespace {

// Narrowing a long drops the high 32 bits and raises nothing, even in the Opt and Get forms:
// 4294967297 is 2 to the 32nd plus 1 and reads as 1. As a double it keeps its full value.
TEST(JTokenAccess, LongToIntKeepsTheLowBits) {
    auto token = std::make_shared<JLong>((int64_t{1} << 32) + 1);
    EXPECT_EQ(token->AsInt(), 1);
    EXPECT_EQ(token->OptInt(0), 1);
    EXPECT_EQ(token->GetInt(), 1);
    // All 32 low bits are set, which as a signed int is -1.
    EXPECT_EQ(std::make_shared<JLong>(int64_t{0xFFFFFFFF})->AsInt(), -1);
    EXPECT_EQ(token->AsDouble(), 4294967297.0);
}

TEST(JTokenAccess, FloatingValuesTruncateTowardZero) {
    auto token = std::make_shared<JDouble>(-2.7);
    EXPECT_EQ(token->AsInt(), -2);
    EXPECT_EQ(token->OptLong(0), -2);
    EXPECT_EQ(std::make_shared<JFloat>(2.9f)->AsLong(), 2);
    EXPECT_FLOAT_EQ(token->AsFloat(), -2.7f);
    // Out-of-range values saturate instead of being undefined.
    EXPECT_EQ(std::make_shared<JDouble>(1e300)->AsInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(std::make_shared<JDouble>(-1e300)->AsLong(), std::numeric_limits<int64_t>::min());
    // NaN has no nearest integer to saturate to, so it reads as 0.
    EXPECT_EQ(std::make_shared<JDouble>(std::numeric_limits<double>::quiet_NaN())->AsInt(), 0);
    // Going from double to float does not saturate at the largest float; a value too large becomes
    // infinity.
    EXPECT_EQ(std::make_shared<JDouble>(1e300)->AsFloat(), std::numeric_limits<float>::infinity());
}

// Only the Opt reads look inside a string. They trim blanks and need the whole remaining text to
// fit the wanted type, otherwise the default is returned.
TEST(JTokenAccess, StringsReadAsOtherKindsOnlyThroughOpt) {
    const auto s = [](const char* text) { return std::make_shared<JString>(text); };
    EXPECT_EQ(s(" 42 ")->OptInt(0), 42);
    EXPECT_EQ(s("-42")->OptLong(0), -42);
    // A fraction is not cut off as it would be for a number token: "4.2" is no integer text, so
    // the result is the default and not 4.
    EXPECT_EQ(s("4.2")->OptInt(0), 0);
    // The value is one above the largest int, so the int read gives the default where the long
    // read below succeeds. Text never loses its high bits the way a long token does.
    EXPECT_EQ(s("2147483648")->OptInt(7), 7);
    EXPECT_EQ(s("2147483648")->OptLong(7), 2147483648);
    EXPECT_EQ(s("+5")->OptInt(0), 5);
    EXPECT_EQ(s("")->OptInt(9), 9);
    EXPECT_EQ(s("TRUE")->OptBool(false), true);
    EXPECT_EQ(s(" False\t")->OptBool(true), false);
    // Only the words true and false count, in any of the letter cases tried here; "1" does not.
    EXPECT_EQ(s("1")->OptBool(false), false);
    // The comma is skipped as digit grouping, giving 1234.5 times 10.
    EXPECT_DOUBLE_EQ(s(" 1,234.5e1 ")->OptDouble(0), 12345.0);
    EXPECT_DOUBLE_EQ(s("-.5")->OptDouble(0), -0.5);
    // Infinity by name, hexadecimal and overflow all give the default, so a string never yields a
    // value that is not finite here.
    EXPECT_DOUBLE_EQ(s("inf")->OptDouble(3), 3);
    EXPECT_DOUBLE_EQ(s("0x10")->OptDouble(3), 3);
    EXPECT_DOUBLE_EQ(s("1e999")->OptDouble(3), 3);
    // 1e39 would fit a double but lies above the largest float, about 3.4e38. The default comes
    // back, not the infinity that a double token gives.
    EXPECT_FLOAT_EQ(s("1e39")->OptFloat(3), 3);
    EXPECT_FLOAT_EQ(s("0.25")->OptFloat(0), 0.25f);
    EXPECT_THROW(s("42")->AsInt(), JInvalidTypeException);
    EXPECT_FALSE(s("42")->GetInt());
}

// A bool prints with a capital letter, as "True", and is never taken for a number, nor a number
// for a bool. Number to text works only through Opt; AsString on an int raises.
TEST(JTokenAccess, BoolsAndNumbersAsText) {
    auto yes = std::make_shared<JBool>(true);
    EXPECT_EQ(yes->OptString(""), "True");
    EXPECT_EQ(yes->OptInt(7), 7);
    EXPECT_FALSE(yes->GetInt());
    EXPECT_EQ(std::make_shared<JInt>(12)->OptString(""), "12");
    EXPECT_FALSE(std::make_shared<JInt>(1)->GetBool());
    EXPECT_EQ(std::make_shared<JInt>(1)->OptBool(false), false);
    EXPECT_THROW(std::make_shared<JInt>(1)->AsString(), JInvalidTypeException);
}

TEST(JTokenAccess, NoneAndNullGiveDefaultsEmptiesAndErrors) {
    auto object = JObject::Parse(R"({"n":null})");
    // An absent member (None) and a stored null behave alike in every read below; they differ only
    // in the kind named by the error messages.
    for (const JTokenPtr& token : {object->At("missing"), object->At("n")}) {
        EXPECT_EQ(token->OptInt(5), 5);
        EXPECT_EQ(token->OptBool(true), true);
        EXPECT_EQ(token->OptDouble(1.5), 1.5);
        EXPECT_EQ(token->OptString("d"), "d");
        EXPECT_EQ(token->OptString(), "");
        // Without a default, OptObject and OptArray return an empty collection and not an empty
        // pointer, so calls can be chained on the result.
        EXPECT_EQ(token->OptObject()->Count(), 0);
        EXPECT_EQ(token->OptArray()->Count(), 0);
        EXPECT_FALSE(token->GetInt());
        EXPECT_FALSE(token->GetString());
        EXPECT_EQ(token->GetObject(), nullptr);
        EXPECT_FALSE(token->GetValue());
        EXPECT_THROW(token->AsInt(), JInvalidTypeException);
        EXPECT_THROW(token->AsObject(), JInvalidTypeException);
        EXPECT_FALSE(token->IsValid());
    }
    EXPECT_EQ(ErrorOf([&] { object->At("missing")->AsInt(); }), "Try to do AsInt() on None token! (name=\"missing\")");
    EXPECT_EQ(ErrorOf([&] { object->At("n")->AsString(); }), "Try to do AsString() on Null token! (name=\"n\")");
}

// Each message names the attempted operation, the actual kind and the token's name. Indexed access
// is reported as Get or Set with the key type, so the string and int overloads can be told apart.
TEST(JTokenAccess, WrongKindOperationsNameTheOperation) {
    auto number = std::make_shared<JInt>(3);
    auto array = JArray::New();
    EXPECT_EQ(ErrorOf([&] { number->At("a"); }), "Try to do Get[string]() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { number->Set("a", 1); }), "Try to do Set[string]() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { number->At(0); }), "Try to do Get[int]() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { number->Set(0, 1); }), "Try to do Set[int]() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { number->Count(); }), "Try to do Count() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { array->AsObject(); }), "Try to do AsObject() on Array token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { JObject::New()->AsArray(); }), "Try to do AsArray() on Object token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { number->AsCollection(); }), "Try to do AsCollection() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { number->AsBool(); }), "Try to do AsBool() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorOf([&] { JArray::New()->AsValue(); }), "Try to do AsValue() on Array token! (name=\"\")");
}

TEST(JTokenAccess, CollectionsAnswerForThemselves) {
    auto object = JObject::New();
    auto array = JArray::New();
    EXPECT_EQ(object->AsObject(), object);
    // The default is used only when the kind does not fit, so passing nullptr does no harm on a
    // real object.
    EXPECT_EQ(object->OptObject(nullptr), object);
    EXPECT_EQ(object->AsCollection(), object);
    EXPECT_EQ(object->ToJson(), object);
    EXPECT_EQ(array->AsArray(), array);
    EXPECT_EQ(array->OptCollection(), array);
    EXPECT_EQ(object->GetArray(), nullptr);
    EXPECT_TRUE(object->OptArray()->IsArray());
    // Each call makes a new empty array, so filling one fallback cannot leak into the next.
    EXPECT_NE(object->OptArray(), object->OptArray());
}

TEST(JTokenAccess, ValueIsTheScalar) {
    EXPECT_EQ(std::make_shared<JString>("s")->AsValue(), JScalar(std::string("s")));
    EXPECT_EQ(std::make_shared<JLong>(int64_t{9})->OptValue(false), JScalar(int64_t{9}));
    // Null counts as having no value here, so the default is returned.
    EXPECT_EQ(std::make_shared<JNull>()->OptValue(1), JScalar(1));
}

// A path is split at dots and followed one name at a time. A missing step does not stop the walk:
// it goes on from a None token, and the result bears the last name of the path.
TEST(JTokenAccess, PathLookup) {
    auto object = JObject::Parse(R"({"a":{"b":[7]}})");
    EXPECT_EQ(object->Get("a.b.0")->AsInt(), 7);
    auto x = object->Get("a.x");
    EXPECT_TRUE(x->IsNone());
    EXPECT_EQ(x->Name(), "x");
    auto y = object->Get("a.x.y");
    EXPECT_TRUE(y->IsNone());
    EXPECT_EQ(y->Name(), "y");
    // Stepping below the scalar 7 gives None. Arrays are stricter: the next two lines raise for a
    // name that is no index and for an index out of range.
    EXPECT_EQ(object->Get("a.b.0.deeper")->Name(), "deeper");
    EXPECT_THROW(object->Get("a.b.z"), JInvalidTypeException);
    EXPECT_THROW(object->Get("a.b.1"), JIndexOutOfRangeException);
    // A trailing dot asks for a member with an empty name. In "a..b" that empty member is missing,
    // and the walk continues to b.
    EXPECT_TRUE(object->Get("a.")->IsNone());
    EXPECT_EQ(object->Get("a.")->Name(), "");
    EXPECT_EQ(object->Get("a..b")->Name(), "b");
    auto scalar = std::make_shared<JInt>(1);
    // Called on a scalar itself, the path is not split, so the None token bears the whole text
    // "p.q".
    EXPECT_EQ(scalar->Get("p.q")->Name(), "p.q");
}

TEST(JTokenAccess, Equality) {
    const auto i1 = std::make_shared<JInt>(1);
    EXPECT_TRUE(JToken::Equal(i1, std::make_shared<JInt>(1)));
    // The number type is part of equality, so an int, a long and a double of the same value all
    // differ.
    EXPECT_FALSE(JToken::Equal(i1, std::make_shared<JLong>(int64_t{1})));
    EXPECT_FALSE(JToken::Equal(i1, std::make_shared<JDouble>(1.0)));
    // The two zeros are equal, so their hashes must agree too, although their bits differ;
    // otherwise hashed lookups would miss equal tokens.
    EXPECT_TRUE(JToken::Equal(std::make_shared<JDouble>(0.0), std::make_shared<JDouble>(-0.0)));
    EXPECT_EQ(std::make_shared<JDouble>(0.0)->GetHashCode(), std::make_shared<JDouble>(-0.0)->GetHashCode());
    // NaN equals nothing, as in ordinary floating-point comparison.
    const auto nan = std::make_shared<JDouble>(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(JToken::Equal(nan, std::make_shared<JDouble>(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(JToken::Equal(std::make_shared<JString>("a"), std::make_shared<JString>("a")));
    EXPECT_FALSE(JToken::Equal(std::make_shared<JString>("a"), std::make_shared<JString>("A")));
    // Names take no part in equality.
    EXPECT_TRUE(JToken::Equal(std::make_shared<JNone>("x"), std::make_shared<JNone>("y")));
    EXPECT_TRUE(JToken::Equal(std::make_shared<JNull>(), std::make_shared<JNull>()));
    EXPECT_FALSE(JToken::Equal(std::make_shared<JNull>(), std::make_shared<JNone>()));
    EXPECT_FALSE(JToken::Equal(JObject::New(), JObject::New()));
    EXPECT_TRUE(JToken::Equal(nullptr, nullptr));
    EXPECT_FALSE(JToken::Equal(i1, nullptr));
    EXPECT_EQ(std::make_shared<JString>("k")->GetHashCode(), std::make_shared<JString>("k")->GetHashCode());
}

TEST(JTokenAccess, CreateFromPlainValues) {
    // Elements of a variant are converted by the type each one holds, which is why the three
    // become an int, a string and a null.
    std::vector<std::variant<std::nullptr_t, int, std::string>> mixed{1, std::string("s"), nullptr};
    auto array = JToken::Create(mixed);
    ASSERT_TRUE(array->IsArray());
    EXPECT_TRUE(dynamic_cast<JInt*>(array->At(0).get()));
    EXPECT_TRUE(dynamic_cast<JString*>(array->At(1).get()));
    EXPECT_TRUE(dynamic_cast<JNull*>(array->At(2).get()));
    EXPECT_EQ(JToken::Create(std::vector<std::vector<int>>{{1}, {2, 3}})->ToString(), "[[1],[2,3]]");
    EXPECT_TRUE(dynamic_cast<JFloat*>(JToken::Create(1.5f).get()));
    EXPECT_TRUE(dynamic_cast<JLong*>(JToken::Create(int64_t{1}).get()));
    EXPECT_TRUE(dynamic_cast<JDouble*>(JToken::Create(1.5).get()));
    EXPECT_TRUE(dynamic_cast<JBool*>(JToken::Create(true).get()));
    // An empty optional and a null character pointer both become a null token; neither raises.
    EXPECT_TRUE(JToken::Create(std::optional<int>())->IsNull());
    EXPECT_TRUE(JToken::Create(static_cast<const char*>(nullptr))->IsNull());
    auto object = JObject::New();
    // A token passed in comes back as the same pointer, with no copy made.
    EXPECT_EQ(JToken::Create(object), object);
    // A short is refused rather than widened to int, and the message names the type. Callers have
    // to cast first.
    EXPECT_EQ(ErrorOf([] { JToken::Create(static_cast<short>(1)); }), "Can not cast from short to JToken!");
    EXPECT_THROW(JToken::Create(std::map<std::string, int>{{"a", 1}}), JInvalidTypeException);
    EXPECT_THROW(JToken::Create(std::list<unsigned>{1u}), JInvalidTypeException);
    EXPECT_EQ(JInvalidTypeException::CastFrom("").what(), std::string("Can not cast from null to JToken!"));
}

// The numbers are spelled out because tokens store an enumeration as its number.
enum class Mode { Standard = 0, Vegas = 1, Cumulative = 2 };

TEST(JTokenAccess, EnumerationsReadAsTheirNumbers) {
    auto object = JObject::Parse(R"({"m":1,"odd":9,"s":"x"})");
    EXPECT_EQ(object->At("m")->AsEnum<Mode>(), Mode::Vegas);
    // The number is not checked against the enumerators: 9 is returned although Mode has no such
    // value. The default only covers tokens that are no number.
    EXPECT_EQ(object->At("odd")->OptEnum(Mode::Standard), static_cast<Mode>(9));
    EXPECT_EQ(object->At("s")->OptEnum(Mode::Cumulative), Mode::Cumulative);
    EXPECT_FALSE(object->At("s")->GetEnum<Mode>());
    EXPECT_EQ(object->OptEnum("m", Mode::Standard), Mode::Vegas);
    EXPECT_EQ(object->OptEnum("missing", Mode::Cumulative), Mode::Cumulative);
}

// A type that builds its own object, so that lists of it can be turned into arrays by calling
// ToJson.
struct Entry : IToJson {
    int id;
    explicit Entry(int i) : id(i) {}
    JObjectPtr ToJson() override {
        auto o = JObject::New();
        o->Set("Id", id);
        return o;
    }
};

TEST(JTokenAccess, TypedLists) {
    std::vector<Entry> entries{Entry(1), Entry(2)};
    // Entries held directly and entries held by shared pointer both go through ToJson and give the
    // same shape.
    EXPECT_EQ(JArray::From(entries)->ToString(), R"([{"Id":1},{"Id":2}])");
    std::vector<std::shared_ptr<Entry>> pointers{std::make_shared<Entry>(3)};
    EXPECT_EQ(JArray::From(pointers)->ToString(), R"([{"Id":3}])");
    std::vector<int> numbers{1, 2};
    // A converter may return an empty pointer, which is stored as null: 1 becomes 10 and 2 becomes
    // null.
    EXPECT_EQ(JArray::From(numbers, [](int n) { return n == 2 ? JTokenPtr() : JToken::Create(n * 10); })->ToString(),
              "[10,null]");

    auto array = JArray::Parse("[1,2,3]");
    EXPECT_EQ(array->ToArray<int>([](const JTokenPtr& t) { return t->AsInt() * 2; }), (std::vector<int>{2, 4, 6}));
    // Without a converter, ToArray keeps the length and leaves default values, while ToList
    // returns nothing at all.
    EXPECT_EQ(array->ToArray<int>(nullptr), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(array->ToList<int>([](const JTokenPtr& t) { return t->AsInt(); }), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(array->ToList<int>(nullptr).empty());
}

TEST(JTokenAccess, MemberReadsWithDefaults) {
    auto object = JObject::Parse(R"({"i":3,"s":"t","b":true,"d":2.5,"o":{"x":1},"a":[1]})");
    EXPECT_EQ(object->OptInt("i", 0), 3);
    EXPECT_EQ(object->OptInt("missing", 4), 4);
    // The member exists but "t" is no integer text, so it is treated like a missing one.
    EXPECT_EQ(object->OptInt("s", 4), 4);
    EXPECT_EQ(object->OptLong("i", 0), 3);
    EXPECT_EQ(object->OptString("s"), "t");
    EXPECT_EQ(object->OptString("i"), "3");
    EXPECT_EQ(object->OptString("missing", "d"), "d");
    EXPECT_EQ(object->OptBool("b", false), true);
    EXPECT_EQ(object->OptDouble("d", 0), 2.5);
    EXPECT_FLOAT_EQ(object->OptFloat("d", 0), 2.5f);
    EXPECT_EQ(object->OptObject("o")->OptInt("x", 0), 1);
    // The member a is an array, so asking for an object gives an empty one and never a view of the
    // array.
    EXPECT_EQ(object->OptObject("a")->Count(), 0);
    EXPECT_EQ(object->OptArray("a")->Count(), 1);
    EXPECT_EQ(object->OptArray("missing")->Count(), 0);
}

}  // namespace
