/*
 * Reads a stored float as the other number kinds; a JDouble of the same value is not equal to it.
 */
#include "json/JFloat.h"
#include "json/JTokenAllocator.h"

#include <functional>

#include "json/JNumberCast.h"
#include "json/JsonText.h"
#include "json/JsonWriter.h"

int32_t JFloat::AsInt() const { return JNumberCast::Truncate<int32_t>(value_); }
int64_t JFloat::AsLong() const { return JNumberCast::Truncate<int64_t>(value_); }
float JFloat::AsFloat() const { return value_; }
// Widening is exact, so the float nearest 0.1 reads as about 0.100000001490116, not as the double
// 0.1.
double JFloat::AsDouble() const { return value_; }

JTokenPtr JFloat::Copy() const { return MakeToken<JFloat>(value_); }

void JFloat::Write(JsonWriter& writer) const { writer.Write(value_); }

std::string JFloat::ToString() const { return JsonText::General(value_, 7); }

bool JFloat::Equals(const JToken& other) const {
    auto* same = dynamic_cast<const JFloat*>(&other);
    return same && same->value_ == value_;
}

// Negative zero is hashed as positive zero, because Equals treats the two as the same.
size_t JFloat::GetHashCode() const { return std::hash<float>()(value_ == 0 ? 0.0f : value_); }
