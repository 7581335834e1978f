/*
 * Copies, writes, compares and hashes the boolean token; Equals matches another JBool with the
 * same value, and a copy does not take the name.
 */
#include "json/JBool.h"
#include "json/JTokenAllocator.h"

#include "json/JsonWriter.h"

JTokenPtr JBool::Copy() const { return MakeToken<JBool>(value_); }

void JBool::Write(JsonWriter& writer) const { writer.Write(value_); }

bool JBool::Equals(const JToken& other) const {
    auto* same = dynamic_cast<const JBool*>(&other);
    return same && same->value_ == value_;
}

size_t JBool::GetHashCode() const { return value_ ? 1 : 0; }
