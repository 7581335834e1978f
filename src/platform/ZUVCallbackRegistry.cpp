#include "platform/ZUVCallbackRegistry.h"

#include <exception>
#include <limits>
#include <utility>

#include "client/Client.h"
#include "json/JObject.h"

namespace {

// An SDK answer is outside input: a listener that throws on it is logged and the frame goes on.
template <class F>
void GuardSdk(std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Client::LogError("[ZUVManager] " + std::string(what) + " failed: " + e.what());
    } catch (...) {
        Client::LogError("[ZUVManager] " + std::string(what) + " failed");
    }
}

}  // namespace

std::shared_ptr<JObject> ZUVCallbackRegistry::ParseContent(std::string_view content) {
    if (content.empty()) return nullptr;
    return JObject::OptParse(content, nullptr);
}

int32_t ZUVCallbackRegistry::RegisterCallback(Callback callback) {
    if (!callback) return -1;
    if (lastCallbackId_ == std::numeric_limits<int32_t>::max()) {
        // Reusing an id could hand one answer to another caller; refusing is the lesser harm.
        Client::LogError("[ZUVManager] Callback ids used up; callback dropped");
        return -1;
    }
    ++lastCallbackId_;
    callbacks_[lastCallbackId_] = std::move(callback);
    return lastCallbackId_;
}

void ZUVCallbackRegistry::AddListener(const std::string& name, Listener listener) {
    if (!listener) return;
    eventListeners_[name].push_back(std::move(listener));
}

size_t ZUVCallbackRegistry::ListenerCount(std::string_view name) const {
    auto it = eventListeners_.find(name);
    return it == eventListeners_.end() ? 0 : it->second.size();
}

void ZUVCallbackRegistry::DispatchEvent(std::string_view name, std::string_view content) {
    auto json = ParseContent(content);
    if (!json && !content.empty())
        Client::LogError("[ZUVManager] The SDK event \"" + std::string(name.substr(0, 40)) +
                         "\" carries no JSON object; its listeners hear none");
    auto it = eventListeners_.find(name);
    if (it == eventListeners_.end()) return;
    // A listener may add listeners of the same name; those first hear the next event.
    const std::vector<Listener> listeners = it->second;
    for (const auto& listener : listeners) GuardSdk("Event " + std::string(name), [&] { listener(json); });
}

void ZUVCallbackRegistry::DispatchCallback(int32_t id, std::string_view content) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) {
        // Answered twice, or never asked: no caller is waiting for it.
        Client::LogError("[ZUVManager] An SDK answer to unknown callback id " + std::to_string(id) + " is dropped");
        return;
    }
    Callback callback = std::move(it->second);
    callbacks_.erase(it);
    if (Client::Inst == nullptr) return;
    Client::Inst->StartRoutine(DeferredCallback(std::move(callback), std::string(content)));
}

Engine::Routine ZUVCallbackRegistry::DeferredCallback(Callback callback, std::string content) {
    co_await Engine::NextFrame();
    GuardSdk("Callback", [&] { callback(ParseContent(content)); });
}
