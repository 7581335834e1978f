/*
 * Moves the SDK's queued text messages into the callback registry once per update. Each message is
 * split at its first bar; events are dispatched by name and callbacks by number. The registry is
 * looked up anew for each message, and a message that finds none is logged and dropped.
 */
#include "platform/ZUVBridgeReceiver.h"

#include <charconv>
#include <exception>
#include <string>

#include "client/Client.h"
#include "platform/SdkInbox.h"
#include "platform/ZUVCallbackRegistry.h"
#include "platform/ZUVManager.h"

namespace {

ZUVCallbackRegistry* Registry() {
    if (Client::Inst == nullptr || Client::Inst->ZUV == nullptr) return nullptr;
    return Client::Inst->ZUV->Registry();
}

}  // namespace

// Only the first bar separates, so bars inside the JSON survive: "7|{"a":"x|y"}" gives "7" and the
// rest untouched. Without a bar the content is empty. Both parts are views into the message and
// live only as long as it does.
std::pair<std::string_view, std::string_view> ZUVBridgeReceiver::Split(std::string_view message) {
    const size_t bar = message.find('|');
    if (bar == std::string_view::npos) return {message, {}};
    return {message.substr(0, bar), message.substr(bar + 1)};
}

int32_t ZUVBridgeReceiver::ParseId(std::string_view text) {
    int32_t id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // The whole text must be a number that fits: "12" gives 12, but "12x", an empty head or an
    // overflowing value gives 0.
    if (ec != std::errc() || ptr != end) return 0;
    return id;
}

void ZUVBridgeReceiver::OnSendEvent(std::string_view message) {
    if (message.empty()) return;
    auto [name, content] = Split(message);
    ZUVCallbackRegistry* registry = Registry();
    if (registry == nullptr) {
        Client::LogError("[Client] Event Bridge is null");
        return;
    }
    registry->DispatchEvent(name, content);
}

void ZUVBridgeReceiver::OnSendCallback(std::string_view message) {
    if (message.empty()) return;
    auto [head, content] = Split(message);
    ZUVCallbackRegistry* registry = Registry();
    if (registry == nullptr) {
        Client::LogError("[Client] Callback Bridge is null");
        return;
    }
    registry->DispatchCallback(ParseId(head), content);
}

void ZUVBridgeReceiver::DrainInbox() {
    if (inbox_ == nullptr) return;
    // Drain empties the inbox before the first handler runs, so messages posted by a handler wait
    // for the next drain and can't keep this loop going.
    for (const SdkMessage& message : inbox_->Drain()) {
        // One bad message must not keep the ones behind it from the game.
        try {
            if (message.kind == SdkMessage::Kind::Event)
                OnSendEvent(message.text);
            else
                OnSendCallback(message.text);
        } catch (const std::exception& e) {
            Client::LogError(std::string("[ZUVManager] SDK message failed: ") + e.what());
        } catch (...) {
            Client::LogError("[ZUVManager] SDK message failed");
        }
    }
}

void ZUVBridgeReceiver::Update() { DrainInbox(); }
