/*
 * Reads a string token's text as other scalar types on demand: the Opt reads parse it anew through
 * JsonText and give def when the parse fails. Nothing is cached, and the stored text never
 * changes.
 */
#include "json/JString.h"
#include "json/JTokenAllocator.h"

#include <functional>

#include "json/JNumberCast.h"
#include "json/JsonText.h"
#include "json/JsonWriter.h"

bool JString::OptBool(bool def) const {
    bool value;
    return JsonText::ParseBool(value_, value) ? value : def;
}

int32_t JString::OptInt(int32_t def) const {
    int32_t value;
    return JsonText::ParseInt32(value_, value) ? value : def;
}

int64_t JString::OptLong(int64_t def) const {
    int64_t value;
    return JsonText::ParseInt64(value_, value) ? value : def;
}

float JString::OptFloat(float def) const {
    double value;
    if (!JsonText::ParseDouble(value_, value)) return def;
    // A parsed double can be too large for a float; when narrowing gives infinity the text counts
    // as unreadable and def is returned.
    const float narrowed = JNumberCast::ToFloat(value);
    return std::isinf(narrowed) ? def : narrowed;
}

double JString::OptDouble(double def) const {
    double value;
    return JsonText::ParseDouble(value_, value) ? value : def;
}

// Only the text is passed on, so the copy starts without a name.
JTokenPtr JString::Copy() const { return MakeToken<JString>(value_); }

void JString::Write(JsonWriter& writer) const { writer.Write(std::string_view(value_)); }

bool JString::Equals(const JToken& other) const {
    auto* same = dynamic_cast<const JString*>(&other);
    return same && same->value_ == value_;
}

size_t JString::GetHashCode() const { return std::hash<std::string>()(value_); }
