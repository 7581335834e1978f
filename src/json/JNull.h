/*
 * Represents a null that is really present in a document, as a token without a value of its own.
 */
#pragma once

#include "json/JToken.h"

// JSON null.
class JNull final : public JToken {
public:
    JNull() : JToken(JType::Null) {}
    explicit JNull(std::string name) : JToken(JType::Null, std::move(name)) {}

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return "null"; }
    // Names play no part, and a JNone is unequal although it prints the same text.
    bool Equals(const JToken& other) const override { return other.Type() == JType::Null; }
    size_t GetHashCode() const override { return 0; }
};
