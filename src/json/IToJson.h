#pragma once

#include <memory>

class JObject;

// Anything that can describe itself as a JSON object (the client modules, the document itself).
// Not const: some implementers rebuild their state while describing it.
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual std::shared_ptr<JObject> ToJson() = 0;
};
