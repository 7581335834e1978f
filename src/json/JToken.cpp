/*
 * Supplies the fallback behaviour that every kind of token inherits, and the non-template half of
 * token creation and parsing. A subclass overrides just the reads it can answer; for the rest,
 * As... raises through ThrowInvalid, Get... gives an empty result and Opt... hands back def. The
 * concrete token classes are included here alone, so the header's Create template reaches them
 * through the New... functions.
 */
#include "json/JToken.h"
#include "json/JTokenAllocator.h"

#include <cxxabi.h>

#include <cstdlib>

#include "json/JArray.h"
#include "json/JBool.h"
#include "json/JDouble.h"
#include "json/JFloat.h"
#include "json/JInt.h"
#include "json/JInvalidTypeException.h"
#include "json/JLong.h"
#include "json/JNone.h"
#include "json/JNull.h"
#include "json/JObject.h"
#include "json/JString.h"
#include "json/JsonReader.h"
#include "json/JsonWriter.h"

// Being declared noreturn, this lets the value-returning defaults below end without a return
// statement.
void JToken::ThrowInvalid(std::string_view operation) const { throw JInvalidTypeException(operation, type_, name_); }

JTokenPtr JToken::At(int) const { ThrowInvalid("Get[int]"); }
JTokenPtr JToken::At(std::string_view) const { ThrowInvalid("Get[string]"); }
void JToken::Set(int, JTokenPtr) { ThrowInvalid("Set[int]"); }
void JToken::Set(std::string_view, JTokenPtr) { ThrowInvalid("Set[string]"); }
// Unlike At, a path lookup here does not raise: the result is a JNone that carries the whole path
// as its name.
JTokenPtr JToken::Get(std::string_view path) const { return MakeToken<JNone>(std::string(path)); }
int JToken::Count() const { ThrowInvalid("Count"); }

JScalar JToken::AsValue() const { ThrowInvalid("AsValue"); }
bool JToken::AsBool() const { ThrowInvalid("AsBool"); }
int32_t JToken::AsInt() const { ThrowInvalid("AsInt"); }
int64_t JToken::AsLong() const { ThrowInvalid("AsLong"); }
float JToken::AsFloat() const { ThrowInvalid("AsFloat"); }
double JToken::AsDouble() const { ThrowInvalid("AsDouble"); }
std::string JToken::AsString() const { ThrowInvalid("AsString"); }
JCollectionPtr JToken::AsCollection() const { ThrowInvalid("AsCollection"); }
JArrayPtr JToken::AsArray() const { ThrowInvalid("AsArray"); }
JObjectPtr JToken::AsObject() const { ThrowInvalid("AsObject"); }

std::optional<JScalar> JToken::GetValue() const { return std::nullopt; }
std::optional<bool> JToken::GetBool() const { return std::nullopt; }
std::optional<int32_t> JToken::GetInt() const { return std::nullopt; }
std::optional<int64_t> JToken::GetLong() const { return std::nullopt; }
std::optional<float> JToken::GetFloat() const { return std::nullopt; }
std::optional<double> JToken::GetDouble() const { return std::nullopt; }
std::optional<std::string> JToken::GetString() const { return std::nullopt; }
JCollectionPtr JToken::GetCollection() const { return nullptr; }
JArrayPtr JToken::GetArray() const { return nullptr; }
JObjectPtr JToken::GetObject() const { return nullptr; }

JScalar JToken::OptValue(JScalar def) const { return def; }
bool JToken::OptBool(bool def) const { return def; }
int32_t JToken::OptInt(int32_t def) const { return def; }
int64_t JToken::OptLong(int64_t def) const { return def; }
float JToken::OptFloat(float def) const { return def; }
double JToken::OptDouble(double def) const { return def; }
std::string JToken::OptString(std::string def) const { return def; }
JCollectionPtr JToken::OptCollection(JCollectionPtr def) const { return def; }
JArrayPtr JToken::OptArray(JArrayPtr def) const { return def; }
JObjectPtr JToken::OptObject(JObjectPtr def) const { return def; }

// Relies on the virtual GetCollection, so a subclass needs no override of its own. The fallback
// array is not attached to anything: what a caller adds to it does not appear in the tree.
JCollectionPtr JToken::OptCollection() const {
    if (auto collection = GetCollection()) return collection;
    return JArray::New();
}

JArrayPtr JToken::OptArray() const {
    if (auto array = GetArray()) return array;
    return JArray::New();
}

JObjectPtr JToken::OptObject() const {
    if (auto object = GetObject()) return object;
    return JObject::New();
}

std::string JToken::ToFormatString() const {
    JsonWriter writer(true);
    Write(writer);
    return writer.TakeText();
}

// Identity is the default, and GetHashCode below hashes the address to match. A class that
// compares by value must override both, or equal tokens would hash differently.
bool JToken::Equals(const JToken& other) const { return this == &other; }

size_t JToken::GetHashCode() const { return std::hash<const void*>()(this); }

// The first test settles two nulls as equal; the second settles one null against a token as
// unequal, so the dereferences after it are valid.
bool JToken::Equal(const JTokenPtr& a, const JTokenPtr& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(*b);
}

JTokenPtr JToken::Parse(std::string_view text) { return JsonReader::Read(text); }

// Only an exception selects def. When the text holds no token, Read gives null without raising,
// and that null is returned even if def is set.
JTokenPtr JToken::OptParse(std::string_view text, JTokenPtr def) {
    try {
        return JsonReader::Read(text);
    } catch (const std::exception&) {
        return def;
    }
}

JTokenPtr JToken::NewNull() { return MakeToken<JNull>(); }
JTokenPtr JToken::NewBool(bool value) { return MakeToken<JBool>(value); }
JTokenPtr JToken::NewInt(int32_t value) { return MakeToken<JInt>(value); }
JTokenPtr JToken::NewLong(int64_t value) { return MakeToken<JLong>(value); }
JTokenPtr JToken::NewFloat(float value) { return MakeToken<JFloat>(value); }
JTokenPtr JToken::NewDouble(double value) { return MakeToken<JDouble>(value); }
JTokenPtr JToken::NewString(std::string_view value) { return MakeToken<JString>(std::string(value)); }

// Keeps the order of items: Create on a vector of the ints 1 and 2 first makes two JInt tokens,
// then passes them here to become elements 0 and 1.
JTokenPtr JToken::NewArray(std::vector<JTokenPtr> items) {
    auto array = JArray::New();
    for (auto& item : items) array->Add(std::move(item));
    return array;
}

// The demangler allocates its result with malloc, so the name is copied into a string before the
// buffer goes to free, which also accepts null. If demangling fails, the raw type name is reported
// instead.
void JToken::ThrowCast(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    throw JInvalidTypeException::CastFrom(name);
}
