/*
 * Reads a stored 32-bit integer as the other number kinds; Equals accepts only another JInt, so a
 * JLong of the same value differs.
 */
#include "json/JInt.h"
#include "json/JTokenAllocator.h"

#include <functional>

#include "json/JsonWriter.h"

int32_t JInt::AsInt() const { return value_; }
int64_t JInt::AsLong() const { return value_; }
// Above 16777216 a float cannot hold every integer: 16777217 reads as 16777216. The conversion to
// double is exact.
float JInt::AsFloat() const { return static_cast<float>(value_); }
double JInt::AsDouble() const { return value_; }

JTokenPtr JInt::Copy() const { return MakeToken<JInt>(value_); }

void JInt::Write(JsonWriter& writer) const { writer.Write(value_); }

std::string JInt::ToString() const { return std::to_string(value_); }

bool JInt::Equals(const JToken& other) const {
    auto* same = dynamic_cast<const JInt*>(&other);
    return same && same->value_ == value_;
}

size_t JInt::GetHashCode() const { return std::hash<int32_t>()(value_); }
