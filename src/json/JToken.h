#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "json/JType.h"

class JToken;
class JValue;
class JCollection;
class JObject;
class JArray;
class JsonWriter;

// Tokens are heap objects shared by reference: a tree lives as long as anything points into it.
using JTokenPtr = std::shared_ptr<JToken>;
using JCollectionPtr = std::shared_ptr<JCollection>;
using JObjectPtr = std::shared_ptr<JObject>;
using JArrayPtr = std::shared_ptr<JArray>;

// The scalar of a value token as a dynamically typed value (a JString gives its text).
using JScalar = std::variant<bool, int32_t, int64_t, float, double, std::string>;

namespace JsonDetail {

template <class T>
struct IsSharedToken : std::false_type {};
template <class T>
struct IsSharedToken<std::shared_ptr<T>> : std::bool_constant<std::is_base_of_v<JToken, T>> {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

template <class T>
concept ScalarLike = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, long> ||
                     std::same_as<T, long long> || std::same_as<T, float> ||
                     std::same_as<T, double> ||
                     (!std::same_as<T, std::nullptr_t> && std::is_convertible_v<const T&, std::string_view>);

template <class T>
concept OptionalScalar = IsOptional<T>::value && ScalarLike<typename T::value_type>;

}  // namespace JsonDetail

// What converts to a token without a call: bool, 32-bit and 64-bit ints, float, double, text,
// nullptr, an optional of those (empty becomes JNull), a JScalar, and any token pointer.
template <class V>
concept JTokenConvertible =
    JsonDetail::ScalarLike<std::remove_cvref_t<V>> || JsonDetail::OptionalScalar<std::remove_cvref_t<V>> ||
    std::same_as<std::remove_cvref_t<V>, std::nullptr_t> || std::same_as<std::remove_cvref_t<V>, JScalar> ||
    JsonDetail::IsSharedToken<std::remove_cvref_t<V>>::value;

// One node of a JSON document. Make tokens with std::make_shared (or JObject::New(),
// JArray::New()); the collection accessors hand out shared references to the collection
// itself, so a collection must be owned by a shared_ptr.
//
// Three families read a token: As... raises JInvalidTypeException when the kind cannot answer,
// Get... gives an empty result instead, and Opt... gives the caller's default. Readers of saved
// state and configuration use Opt..., so a missing or mistyped member falls back silently.
class JToken {
public:
    virtual ~JToken() = default;
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;

    // The member name under which the token was last stored in an object; empty when none.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    void SetName(std::string&& name) { name_ = std::move(name); }
    JType Type() const { return type_; }

    bool Is(JType type) const { return type_ == type; }
    bool IsNone() const { return type_ == JType::None; }
    bool IsNull() const { return type_ == JType::Null; }
    bool IsBool() const { return type_ == JType::Bool; }
    bool IsNumber() const { return type_ == JType::Number; }
    bool IsString() const { return type_ == JType::String; }
    bool IsObject() const { return type_ == JType::Object; }
    bool IsArray() const { return type_ == JType::Array; }
    bool IsValid() const { return type_ != JType::None && type_ != JType::Null; }
    bool IsValue() const { return type_ == JType::Bool || type_ == JType::Number || type_ == JType::String; }

    // Indexers. An object gives a new JNone named after a missing member; an array checks its
    // range; other kinds raise ("Get[int]", "Set[string]", ...).
    virtual JTokenPtr At(int index) const;
    virtual JTokenPtr At(std::string_view name) const;
    JTokenPtr operator[](int index) const { return At(index); }
    JTokenPtr operator[](std::string_view name) const { return At(name); }
    // A null value is stored as a new JNull.
    virtual void Set(int index, JTokenPtr value);
    virtual void Set(std::string_view name, JTokenPtr value);
    template <JTokenConvertible V>
    void Set(int index, const V& value) { Set(index, Create(value)); }
    template <JTokenConvertible V>
    void Set(std::string_view name, const V& value) { Set(name, Create(value)); }

    // Dotted-path lookup ("a.b.0"); on a token that is no collection, a JNone named the path.
    virtual JTokenPtr Get(std::string_view path) const;
    virtual int Count() const;
    // Deep copy; the copy has no name of its own.
    virtual JTokenPtr Copy() const = 0;

    virtual JScalar AsValue() const;
    virtual bool AsBool() const;
    virtual int32_t AsInt() const;
    virtual int64_t AsLong() const;
    virtual float AsFloat() const;
    virtual double AsDouble() const;
    virtual std::string AsString() const;
    virtual JCollectionPtr AsCollection() const;
    virtual JArrayPtr AsArray() const;
    virtual JObjectPtr AsObject() const;

    virtual std::optional<JScalar> GetValue() const;
    virtual std::optional<bool> GetBool() const;
    virtual std::optional<int32_t> GetInt() const;
    virtual std::optional<int64_t> GetLong() const;
    virtual std::optional<float> GetFloat() const;
    virtual std::optional<double> GetDouble() const;
    virtual std::optional<std::string> GetString() const;
    virtual JCollectionPtr GetCollection() const;
    virtual JArrayPtr GetArray() const;
    virtual JObjectPtr GetObject() const;

    virtual JScalar OptValue(JScalar def) const;
    virtual bool OptBool(bool def) const;
    virtual int32_t OptInt(int32_t def) const;
    virtual int64_t OptLong(int64_t def) const;
    virtual float OptFloat(float def) const;
    virtual double OptDouble(double def) const;
    virtual std::string OptString(std::string def) const;
    std::string OptString() const { return OptString(std::string()); }
    virtual JCollectionPtr OptCollection(JCollectionPtr def) const;
    virtual JArrayPtr OptArray(JArrayPtr def) const;
    virtual JObjectPtr OptObject(JObjectPtr def) const;
    // The token itself when it answers, otherwise a new empty JArray (JObject for OptObject).
    JCollectionPtr OptCollection() const;
    JArrayPtr OptArray() const;
    JObjectPtr OptObject() const;

    // Enumerations read as their number, which is used unchanged even when E names no member.
    template <class E>
    E AsEnum() const { return static_cast<E>(AsInt()); }
    template <class E>
    std::optional<E> GetEnum() const {
        auto n = GetInt();
        if (!n) return std::nullopt;
        return static_cast<E>(*n);
    }
    template <class E>
    E OptEnum(E def) const { return static_cast<E>(OptInt(static_cast<int32_t>(def))); }

    // Appends the token to a JSON writer; only a collection can be a whole document.
    virtual void Write(JsonWriter& writer) const = 0;
    // Collections give compact JSON; scalars give their plain text ("True", 3, raw text), and
    // JNone and JNull give "null".
    virtual std::string ToString() const = 0;
    // Indented JSON; raises JsonError for a token that is no collection.
    std::string ToFormatString() const;

    // Scalars equal a token of the same class with an equal value; JNone equals JNone, JNull
    // equals JNull; collections equal only themselves.
    virtual bool Equals(const JToken& other) const;
    virtual size_t GetHashCode() const;
    // a == b on references: both null or the same token, else a->Equals(*b).
    static bool Equal(const JTokenPtr& a, const JTokenPtr& b);

    // The top-level object or array; null when the text holds no token. Raises JsonError.
    static JTokenPtr Parse(std::string_view text);
    // As Parse, but def for any failure whatever.
    static JTokenPtr OptParse(std::string_view text, JTokenPtr def = nullptr);

    // A plain value as a token: nullptr and empty optionals give JNull, a token is returned
    // itself, text gives JString, then bool, int, float, 64-bit int, double; any other sequence
    // gives a JArray of its elements; anything else raises "Can not cast from {type} to JToken!".
    template <class T>
    static JTokenPtr Create(const T& value);

protected:
    explicit JToken(JType type) : type_(type) {}
    JToken(JType type, std::string name) : name_(std::move(name)), type_(type) {}

    [[noreturn]] void ThrowInvalid(std::string_view operation) const;

private:
    static JTokenPtr NewNull();
    static JTokenPtr NewBool(bool value);
    static JTokenPtr NewInt(int32_t value);
    static JTokenPtr NewLong(int64_t value);
    static JTokenPtr NewFloat(float value);
    static JTokenPtr NewDouble(double value);
    static JTokenPtr NewString(std::string_view value);
    static JTokenPtr NewArray(std::vector<JTokenPtr> items);
    [[noreturn]] static void ThrowCast(const std::type_info& type);

    std::string name_;
    JType type_;
};

template <class T>
JTokenPtr JToken::Create(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::nullptr_t> || std::is_same_v<U, std::monostate>) {
        return NewNull();
    } else if constexpr (JsonDetail::IsSharedToken<U>::value) {
        if (!value) return NewNull();
        return value;
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        if (value == nullptr) return NewNull();
        return NewString(value);
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return NewString(std::string_view(value));
    } else if constexpr (std::is_same_v<U, bool>) {
        return NewBool(value);
    } else if constexpr (std::is_same_v<U, int>) {
        return NewInt(value);
    } else if constexpr (std::is_same_v<U, float>) {
        return NewFloat(value);
    } else if constexpr (std::is_same_v<U, long> || std::is_same_v<U, long long>) {
        static_assert(sizeof(U) == 8, "64-bit integers only");
        return NewLong(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<U, double>) {
        return NewDouble(value);
    } else if constexpr (JsonDetail::IsOptional<U>::value) {
        if (!value) return NewNull();
        return Create(*value);
    } else if constexpr (JsonDetail::IsVariant<U>::value) {
        return std::visit([](const auto& v) { return Create(v); }, value);
    } else if constexpr (std::ranges::input_range<const U>) {
        std::vector<JTokenPtr> items;
        for (const auto& element : value) items.push_back(Create(element));
        return NewArray(std::move(items));
    } else {
        ThrowCast(typeid(U));
    }
}
