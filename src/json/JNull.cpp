/*
 * Writes JSON null and makes copies that carry no name.
 */
#include "json/JNull.h"
#include "json/JTokenAllocator.h"

#include "json/JsonWriter.h"

JTokenPtr JNull::Copy() const { return MakeToken<JNull>(); }

void JNull::Write(JsonWriter& writer) const { writer.WriteNull(); }
