#pragma once

#include "json/JToken.h"

// A scalar token: bool, one of the four numbers, or text. Its value is fixed at construction.
class JValue : public JToken {
public:
    virtual JScalar Value() const = 0;

    JScalar AsValue() const override { return Value(); }
    std::optional<JScalar> GetValue() const override { return Value(); }
    JScalar OptValue(JScalar) const override { return Value(); }

protected:
    using JToken::JToken;
};
