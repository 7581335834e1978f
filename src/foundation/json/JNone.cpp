#include "foundation/json/JNone.h"

#include "foundation/json/JsonWriter.h"

JTokenPtr JNone::Copy() const { return std::make_shared<JNone>(); }

void JNone::Write(JsonWriter& writer) const { writer.WriteNull(); }
