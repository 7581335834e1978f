/*
 * Checks and converts the members of one JSON object. Every typed reader goes through Take, which
 * records the key; an absent key then gives an empty result, and a value of the wrong kind throws
 * through Fail. Finish compares the recorded keys with those present, so it belongs after the last
 * read. The object is held by reference and has to outlive the reader.
 */
#include "engine/ui/FieldReader.h"

#include <cmath>

#include "json/JArray.h"

namespace Engine {

JTokenPtr FieldReader::Take(std::string_view key) {
    // Recorded before the lookup, so an absent optional key counts as read too; Finish looks only
    // at keys the object has, so that does no harm.
    read_.emplace(key);
    if (!object_.Contains(key)) return nullptr;
    return object_.At(key);
}

void FieldReader::Fail(std::string_view key, const std::string& problem) const {
    // Throws on every path, which is why callers use the value straight after a failed check
    // without an else.
    throw LayoutError(where_ + ": \"" + std::string(key) + "\" " + problem);
}

std::optional<float> FieldReader::Float(std::string_view key) {
    auto t = Take(key);
    if (!t) return std::nullopt;
    if (!t->IsNumber()) Fail(key, "must be a number");
    const double v = t->AsDouble();
    if (!std::isfinite(v)) Fail(key, "must be a finite number");
    return static_cast<float>(v);
}

std::optional<int> FieldReader::Int(std::string_view key) {
    auto t = Take(key);
    if (!t) return std::nullopt;
    auto v = t->IsNumber() ? t->GetDouble() : std::nullopt;
    // 3.0 passes as 3 and 2.5 is refused. NaN fails because it never equals itself, and the 1e9
    // bound stops infinities and keeps the cast within the range of int.
    if (!v || *v != std::floor(*v) || std::abs(*v) > 1e9) Fail(key, "must be a whole number");
    return static_cast<int>(*v);
}

std::optional<bool> FieldReader::Bool(std::string_view key) {
    auto t = Take(key);
    if (!t) return std::nullopt;
    if (!t->IsBool()) Fail(key, "must be true or false");
    return t->AsBool();
}

std::optional<std::string> FieldReader::String(std::string_view key) {
    auto t = Take(key);
    if (!t) return std::nullopt;
    if (!t->IsString()) Fail(key, "must be a text");
    return t->AsString();
}

std::optional<std::vector<float>> FieldReader::Numbers(std::string_view key, size_t count) {
    auto t = Take(key);
    if (!t) return std::nullopt;
    JArrayPtr a = t->GetArray();
    // The length is settled before any element is read; Vector2 relies on it when it indexes 0 and
    // 1 unchecked.
    if (!a || static_cast<size_t>(a->Count()) != count) Fail(key, "must be a list of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (int i = 0; i < a->Count(); ++i) {
        auto v = a->At(i)->IsNumber() ? a->At(i)->GetDouble() : std::nullopt;
        if (!v || !std::isfinite(*v)) Fail(key, "must be a list of " + std::to_string(count) + " numbers");
        out.push_back(static_cast<float>(*v));
    }
    return out;
}

std::optional<Vec2> FieldReader::Vector2(std::string_view key) {
    auto v = Numbers(key, 2);
    if (!v) return std::nullopt;
    return Vec2{(*v)[0], (*v)[1]};
}

std::optional<Vec3> FieldReader::Scale(std::string_view key) {
    auto t = Take(key);
    if (!t) return std::nullopt;
    if (t->IsNumber()) {
        const float s = static_cast<float>(t->AsDouble());
        return Vec3{s, s, s};
    }
    JArrayPtr a = t->GetArray();
    if (!a || a->Count() < 2 || a->Count() > 3) Fail(key, "must be a number or a list of 2 or 3 numbers");
    // An axis the list leaves out keeps scale 1: [2, 3] gives (2, 3, 1), while the single number 2
    // gives (2, 2, 2).
    float v[3] = {1, 1, 1};
    for (int i = 0; i < a->Count(); ++i) {
        if (!a->At(i)->IsNumber()) Fail(key, "must be a number or a list of 2 or 3 numbers");
        v[i] = static_cast<float>(a->At(i)->AsDouble());
    }
    return Vec3{v[0], v[1], v[2]};
}

std::optional<Color> FieldReader::Colour(std::string_view key) {
    auto t = Take(key);
    if (!t) return std::nullopt;
    if (t->IsString()) {
        // A string ends here either way, with a colour or with the throw, so the code below sees
        // only values that are not strings.
        if (auto c = Color::FromHex(t->AsString())) return c;
        Fail(key, "must be #RRGGBB, #RRGGBBAA or a list of 3 or 4 numbers");
    }
    JArrayPtr a = t->GetArray();
    if (!a || a->Count() < 3 || a->Count() > 4) Fail(key, "must be #RRGGBB, #RRGGBBAA or a list of 3 or 4 numbers");
    // Alpha stays 1 when the list has three channels.
    float v[4] = {1, 1, 1, 1};
    for (int i = 0; i < a->Count(); ++i) {
        auto x = a->At(i)->IsNumber() ? a->At(i)->GetDouble() : std::nullopt;
        if (!x || *x < 0 || *x > 1) Fail(key, "channels must be numbers from 0 to 1");
        v[i] = static_cast<float>(*x);
    }
    return Color{v[0], v[1], v[2], v[3]};
}

JObjectPtr FieldReader::Object(std::string_view key) {
    auto t = Take(key);
    if (!t) return nullptr;
    JObjectPtr o = t->GetObject();
    // A null result therefore means only that the key is absent.
    if (!o) Fail(key, "must be an object");
    return o;
}

JArrayPtr FieldReader::Array(std::string_view key) {
    auto t = Take(key);
    if (!t) return nullptr;
    JArrayPtr a = t->GetArray();
    if (!a) Fail(key, "must be a list");
    return a;
}

// Covers this object's own keys only; a nested object needs a reader of its own. A key tested with
// Has alone still counts as unread.
void FieldReader::Finish() const {
    for (const auto& k : object_.Keys())
        if (!read_.count(k)) throw LayoutError(where_ + ": unknown key \"" + k + "\"");
}

}  // namespace Engine
