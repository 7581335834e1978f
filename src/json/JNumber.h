#pragma once

#include "json/JValue.h"

// What the four number tokens share: every numeric read succeeds, so the optional and
// defaulted forms are the strict conversion, and the text form is the number's own text.
class JNumber : public JValue {
public:
    std::optional<int32_t> GetInt() const override { return AsInt(); }
    std::optional<int64_t> GetLong() const override { return AsLong(); }
    std::optional<float> GetFloat() const override { return AsFloat(); }
    std::optional<double> GetDouble() const override { return AsDouble(); }
    int32_t OptInt(int32_t) const override { return AsInt(); }
    int64_t OptLong(int64_t) const override { return AsLong(); }
    float OptFloat(float) const override { return AsFloat(); }
    double OptDouble(double) const override { return AsDouble(); }
    std::string OptString(std::string) const override { return ToString(); }
    using JToken::OptString;

protected:
    JNumber() : JValue(JType::Number) {}
    explicit JNumber(std::string name) : JValue(JType::Number, std::move(name)) {}
};
