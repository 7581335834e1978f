#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

class JObject;

// The listeners of the SDK's named events and the one-shot callbacks that wait for an answer,
// keyed by a number the SDK hands back. Listeners stay for the run; a callback goes when its
// answer arrives, so a second answer for the same id finds nothing.
class ZUVCallbackRegistry {
public:
    // content is null when the message carried no JSON object.
    using Listener = std::function<void(const std::shared_ptr<JObject>& content)>;
    using Callback = Listener;

    // -1, storing nothing, for an empty callback; otherwise the next id (the first is 1; ids are
    // never reused within a run).
    int32_t RegisterCallback(Callback callback);
    // A second listener of a name runs after the first.
    void AddListener(const std::string& name, Listener listener);

    // The name's listeners at once, with the content parsed; nothing for an unknown name.
    void DispatchEvent(std::string_view name, std::string_view content);
    // The id's callback is taken out and runs one frame later (on the client's node); nothing for
    // an id without a callback.
    void DispatchCallback(int32_t id, std::string_view content);

    size_t PendingCallbacks() const { return callbacks_.size(); }
    size_t ListenerCount(std::string_view name) const;
    int32_t LastCallbackId() const { return lastCallbackId_; }

    // The content as a JSON object; null for anything else (empty text included).
    static std::shared_ptr<JObject> ParseContent(std::string_view content);

private:
    static Engine::Routine DeferredCallback(Callback callback, std::string content);

    std::map<std::string, std::vector<Listener>, std::less<>> eventListeners_;
    std::map<int32_t, Callback> callbacks_;
    int32_t lastCallbackId_ = 0;
};
