/*
 * Reads a stored 64-bit integer as the other number kinds; only another JLong can equal it.
 */
#include "json/JLong.h"
#include "json/JTokenAllocator.h"

#include <functional>

#include "json/JNumberCast.h"
#include "json/JsonWriter.h"

// Keeps the low 32 bits and does not saturate as the floating kinds do: 4294967297 gives 1, and
// 2147483648 gives -2147483648.
int32_t JLong::AsInt() const { return JNumberCast::Wrap32(value_); }
int64_t JLong::AsLong() const { return value_; }
float JLong::AsFloat() const { return static_cast<float>(value_); }
// Rounds beyond 2^53: 9007199254740993 reads as 9007199254740992.
double JLong::AsDouble() const { return static_cast<double>(value_); }

JTokenPtr JLong::Copy() const { return MakeToken<JLong>(value_); }

void JLong::Write(JsonWriter& writer) const { writer.Write(value_); }

std::string JLong::ToString() const { return std::to_string(value_); }

bool JLong::Equals(const JToken& other) const {
    auto* same = dynamic_cast<const JLong*>(&other);
    return same && same->value_ == value_;
}

size_t JLong::GetHashCode() const { return std::hash<int64_t>()(value_); }
