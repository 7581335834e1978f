/*
 * Holds one boolean and answers the boolean reads with it, so the defaults passed to the Opt forms
 * are ignored.
 */
#pragma once

#include "json/JValue.h"

class JBool final : public JValue {
public:
    explicit JBool(bool value) : JValue(JType::Bool), value_(value) {}
    JBool(bool value, std::string name) : JValue(JType::Bool, std::move(name)), value_(value) {}

    JScalar Value() const override { return value_; }
    bool AsBool() const override { return value_; }
    // Holds a value even for false, so test has_value() to learn whether a boolean was there, not
    // the result's own truth.
    std::optional<bool> GetBool() const override { return value_; }
    bool OptBool(bool) const override { return value_; }
    // Capitalised, unlike the JSON literals.
    std::string OptString(std::string) const override { return ToString(); }
    using JToken::OptString;

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return value_ ? "True" : "False"; }
    bool Equals(const JToken& other) const override;
    // Equal tokens hash alike: 1 for true, 0 for false.
    size_t GetHashCode() const override;

private:
    bool value_;
};
