/*
 * Holds a 64-bit integer token and supplies the strict conversions, on which the optional and
 * defaulted reads inherited from JNumber are built.
 */
#pragma once

#include "json/JNumber.h"

class JLong final : public JNumber {
public:
    explicit JLong(int64_t value) : value_(value) {}
    JLong(int64_t value, std::string name) : JNumber(std::move(name)), value_(value) {}

    /* The scalar carries the full 64 bits, unlike AsInt, which can lose the upper half. */
    JScalar Value() const override { return value_; }

    int32_t AsInt() const override;
    int64_t AsLong() const override;
    float AsFloat() const override;
    double AsDouble() const override;

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override;
    bool Equals(const JToken& other) const override;
    size_t GetHashCode() const override;

private:
    int64_t value_;
};
