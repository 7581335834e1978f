#pragma once

#include "json/JValue.h"

// Text, held as UTF-8.
class JString final : public JValue {
public:
    JString() : JValue(JType::String) {}
    explicit JString(std::string value) : JValue(JType::String), value_(std::move(value)) {}
    JString(std::string value, std::string name) : JValue(JType::String, std::move(name)), value_(std::move(value)) {}

    JScalar Value() const override { return value_; }
    const std::string& Text() const { return value_; }

    std::string AsString() const override { return value_; }
    std::optional<std::string> GetString() const override { return value_; }
    std::string OptString(std::string) const override { return value_; }
    using JToken::OptString;
    // "true"/"false" in any letter case, trimmed of white space.
    bool OptBool(bool def) const override;
    // A decimal integer that fits (optional sign, surrounding white space).
    int32_t OptInt(int32_t def) const override;
    int64_t OptLong(int64_t def) const override;
    // A decimal number with "." as decimal point; "," groups the whole part.
    float OptFloat(float def) const override;
    double OptDouble(double def) const override;

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return value_; }
    bool Equals(const JToken& other) const override;
    size_t GetHashCode() const override;

private:
    friend class JsonReader;  // reads the text straight into the token

    std::string value_;
};
