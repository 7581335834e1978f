/*
 * A JNull is written as null and copied as a new JNull.
 */
#include "foundation/json/JNull.h"
#include "foundation/json/JTokenAllocator.h"

#include "foundation/json/JsonWriter.h"

JTokenPtr JNull::Copy() const { return MakeToken<JNull>(); }

void JNull::Write(JsonWriter& writer) const { writer.WriteNull(); }
