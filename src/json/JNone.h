#pragma once

#include "json/JToken.h"

// The marker of an absent value: lookups of a missing member or path give a new one, named
// after what was looked for. Parsing never makes one.
class JNone final : public JToken {
public:
    JNone() : JToken(JType::None) {}
    explicit JNone(std::string name) : JToken(JType::None, std::move(name)) {}

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return "null"; }
    bool Equals(const JToken& other) const override { return other.Type() == JType::None; }
    size_t GetHashCode() const override { return 0; }
};
