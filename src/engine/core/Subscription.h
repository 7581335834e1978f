#pragma once

#include <memory>
#include <utility>

namespace Engine {

// The token of one listener. Destroying or resetting the token removes the listener; Release
// lets it live on without a token (it then lasts as long as its owner, or its signal).
class Subscription {
public:
    struct Slot {
        virtual ~Slot() = default;
        virtual void Disconnect() = 0;
        virtual bool Connected() const = 0;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&& o) noexcept : slot_(std::exchange(o.slot_, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Disconnect();
            slot_ = std::exchange(o.slot_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Disconnect(); }

    void Disconnect() {
        if (auto s = slot_.lock()) s->Disconnect();
        slot_.reset();
    }
    void Release() { slot_.reset(); }
    bool Connected() const {
        auto s = slot_.lock();
        return s && s->Connected();
    }

private:
    std::weak_ptr<Slot> slot_;
};

}  // namespace Engine
