#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/LayoutError.h"
#include "json/JObject.h"

namespace Engine {

// Reads the members of one object of a layout template strictly: each reader names its key,
// a value of the wrong kind raises LayoutError, and Finish raises for any key nobody read.
class FieldReader {
public:
    FieldReader(const JObject& object, std::string where) : object_(object), where_(std::move(where)) {}

    const std::string& Where() const { return where_; }
    bool Has(std::string_view key) const { return object_.Contains(key); }

    std::optional<float> Float(std::string_view key);
    float Float(std::string_view key, float def) { return Float(key).value_or(def); }
    std::optional<int> Int(std::string_view key);
    int Int(std::string_view key, int def) { return Int(key).value_or(def); }
    std::optional<bool> Bool(std::string_view key);
    bool Bool(std::string_view key, bool def) { return Bool(key).value_or(def); }
    std::optional<std::string> String(std::string_view key);
    std::string String(std::string_view key, std::string def) { return String(key).value_or(std::move(def)); }
    std::optional<Vec2> Vector2(std::string_view key);
    std::optional<Vec3> Scale(std::string_view key);  // one number or [x, y] or [x, y, z]
    // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] from 0 to 1.
    std::optional<Color> Colour(std::string_view key);
    // Exactly `count` numbers.
    std::optional<std::vector<float>> Numbers(std::string_view key, size_t count);
    JObjectPtr Object(std::string_view key);
    JArrayPtr Array(std::string_view key);

    template <class E>
    std::optional<E> Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names) {
        auto s = String(key);
        if (!s) return std::nullopt;
        for (const auto& [name, value] : names)
            if (name == *s) return value;
        std::string known;
        for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
        Fail(key, "must be one of " + known);
    }
    template <class E>
    E Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names, E def) {
        return Enum<E>(key, names).value_or(def);
    }

    // Raises for the first key that no reader asked for.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

private:
    JTokenPtr Take(std::string_view key);

    const JObject& object_;
    std::string where_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace Engine
