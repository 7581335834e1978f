/*
 * A JNone is written as null and copied as a new JNone.
 */
#include "foundation/json/JNone.h"
#include "foundation/json/JTokenAllocator.h"

#include "foundation/json/JsonWriter.h"

JTokenPtr JNone::Copy() const { return MakeToken<JNone>(); }

void JNone::Write(JsonWriter& writer) const { writer.WriteNull(); }
