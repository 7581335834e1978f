#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class JObject;

// The two things the client core asks of the maker's SDK: its named events and its per-key
// configuration. The SDK bridge module implements it; without one the SDK answers nothing.
class ISdkBridge {
public:
    using EventListener = std::function<void(const std::shared_ptr<JObject>& content)>;

    virtual ~ISdkBridge() = default;

    // content is null when the event carried no JSON object.
    virtual void AddEventListener(std::string name, EventListener listener) = 0;
    // The SDK's text for a configuration key; empty when it has none.
    virtual std::string GetConfig(std::string_view key) = 0;
};
