/*
 * Reads a stored double as the other number kinds, with JNumberCast handling values the target
 * cannot hold.
 */
#include "json/JDouble.h"
#include "json/JTokenAllocator.h"

#include <functional>

#include "json/JNumberCast.h"
#include "json/JsonText.h"
#include "json/JsonWriter.h"

// 2.9 gives 2, -2.9 gives -2, and 3e9 stops at 2147483647.
int32_t JDouble::AsInt() const { return JNumberCast::Truncate<int32_t>(value_); }
int64_t JDouble::AsLong() const { return JNumberCast::Truncate<int64_t>(value_); }
float JDouble::AsFloat() const { return JNumberCast::ToFloat(value_); }
double JDouble::AsDouble() const { return value_; }

JTokenPtr JDouble::Copy() const { return MakeToken<JDouble>(value_); }

void JDouble::Write(JsonWriter& writer) const { writer.Write(value_); }

std::string JDouble::ToString() const { return JsonText::General(value_, 15); }

// Only another JDouble can match, so a JFloat or JInt of the same value is unequal.
bool JDouble::Equals(const JToken& other) const {
    auto* same = dynamic_cast<const JDouble*>(&other);
    return same && same->value_ == value_;
}

// 0.0 and -0.0 compare equal, so both must hash as 0.0.
size_t JDouble::GetHashCode() const { return std::hash<double>()(value_ == 0 ? 0.0 : value_); }
