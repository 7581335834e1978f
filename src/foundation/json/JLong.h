/*
 * A number token that holds an int64_t and answers the int, long, float and double getters from
 * that one value.
 */
#pragma once

#include "foundation/json/JValue.h"

class JLong final : public JValue {
public:
    explicit JLong(int64_t value) : JValue(JType::Number), value_(value) {}
    JLong(int64_t value, std::string name) : JValue(JType::Number, std::move(name)), value_(value) {}

    JScalar Value() const override { return value_; }

    int32_t AsInt() const override;
    int64_t AsLong() const override;
    float AsFloat() const override;
    double AsDouble() const override;
    /* There is always a number to give, so these optionals are never empty. */
    std::optional<int32_t> GetInt() const override { return AsInt(); }
    std::optional<int64_t> GetLong() const override { return AsLong(); }
    std::optional<float> GetFloat() const override { return AsFloat(); }
    std::optional<double> GetDouble() const override { return AsDouble(); }
    /* The fallback argument is ignored for the same reason; the value held is returned instead. */
    int32_t OptInt(int32_t) const override { return AsInt(); }
    int64_t OptLong(int64_t) const override { return AsLong(); }
    float OptFloat(float) const override { return AsFloat(); }
    double OptDouble(double) const override { return AsDouble(); }
    /* Declaring this override hides the other OptString overloads of the base class, so the using
       line after it brings them back. */
    std::string OptString(std::string) const override { return ToString(); }
    using JToken::OptString;

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override;
    bool Equals(const JToken& other) const override;
    size_t GetHashCode() const override;

private:
    int64_t value_;
};
