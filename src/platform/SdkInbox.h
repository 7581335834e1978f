#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// One text message from the SDK to the game: an event ("Name|{json}") or the answer to a
// numbered callback ("id|{json}").
struct SdkMessage {
    enum class Kind { Event, Callback };
    Kind kind = Kind::Event;
    std::string text;
};

// Where the SDK's side leaves its messages; any thread may post. The main loop drains it once a
// frame (ZUVBridgeReceiver), so every message reaches the game on the main thread and never
// inside the SDK call that caused it.
class SdkInbox {
public:
    void PostEvent(std::string text) { Post({SdkMessage::Kind::Event, std::move(text)}); }
    void PostCallback(std::string text) { Post({SdkMessage::Kind::Callback, std::move(text)}); }
    void Post(SdkMessage message) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(message));
    }
    // Everything posted so far, oldest first; the inbox is empty afterwards.
    std::vector<SdkMessage> Drain() {
        std::lock_guard lock(mutex_);
        return std::exchange(queue_, {});
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<SdkMessage> queue_;
};
