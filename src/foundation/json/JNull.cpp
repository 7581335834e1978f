#include "foundation/json/JNull.h"

#include "foundation/json/JsonWriter.h"

JTokenPtr JNull::Copy() const { return std::make_shared<JNull>(); }

void JNull::Write(JsonWriter& writer) const { writer.WriteNull(); }
