/*
 * Writes an absent value as JSON null and copies it without its name.
 */
#include "json/JNone.h"
#include "json/JTokenAllocator.h"

#include "json/JsonWriter.h"

JTokenPtr JNone::Copy() const { return MakeToken<JNone>(); }

void JNone::Write(JsonWriter& writer) const { writer.WriteNull(); }
