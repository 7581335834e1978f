#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Owner.h"
#include "engine/core/Subscription.h"

namespace Engine {

// Tells apart listeners that must be found again for removal by identity rather than by token:
// the object a handler is bound to and a tag for the handler.
struct ListenerKey {
    const void* object = nullptr;
    std::uintptr_t tag = 0;
    bool IsSet() const { return object != nullptr || tag != 0; }
    bool operator==(const ListenerKey&) const = default;
};

// An event with listeners. A listener stays until its token goes, it is removed by key, the
// signal is cleared, or its owner ends (it never runs after that).
//
// Emit calls the listeners registered when it starts, in registration order: a listener added
// meanwhile first runs at the next emit, and one removed meanwhile (its token gone, its key
// removed, the signal cleared, its owner ended) does not run, since an earlier listener may have
// freed what it captured. Emits may nest. Adding the same handler twice makes it run twice.
template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    ~Signal() { Clear(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Connect(Function fn, ListenerKey key = {}) { return Add(Owner(), std::move(fn), key); }
    [[nodiscard]] Subscription Connect(Owner owner, Function fn, ListenerKey key = {}) {
        return Add(std::move(owner), std::move(fn), key);
    }

    // Removes the most recently added listener with this key; false when there is none.
    bool DisconnectLast(ListenerKey key) {
        auto& slots = state_->slots;
        for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
            if ((*it)->key == key && (*it)->connected) {
                (*it)->Disconnect();
                return true;
            }
        }
        return false;
    }

    // Each listener's exception is logged and the others still run.
    void Emit(Args... args) const {
        for (const auto& slot : Snapshot())
            if (slot->Connected()) Guard("event listener", [&] { slot->fn(args...); });
    }
    // The first listener's exception stops the emit and reaches the caller.
    void EmitUnguarded(Args... args) const {
        for (const auto& slot : Snapshot())
            if (slot->Connected()) slot->fn(args...);
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& s : state_->slots)
            if (s->connected && s->owner.Alive()) ++n;
        return n;
    }
    void Clear() {
        auto slots = std::move(state_->slots);
        state_->slots.clear();
        for (auto& s : slots) s->connected = false;
    }

private:
    struct State;
    struct SlotImpl : Subscription::Slot {
        Function fn;
        Owner owner;
        ListenerKey key;
        bool connected = true;
        std::weak_ptr<State> state;

        void Disconnect() override {
            if (!connected) return;
            connected = false;
            if (auto s = state.lock()) std::erase_if(s->slots, [this](const auto& p) { return p.get() == this; });
        }
        bool Connected() const override { return connected && owner.Alive(); }
    };
    struct State {
        std::vector<std::shared_ptr<SlotImpl>> slots;
    };

    Subscription Add(Owner owner, Function fn, ListenerKey key) {
        auto slot = std::make_shared<SlotImpl>();
        slot->fn = std::move(fn);
        slot->owner = std::move(owner);
        slot->key = key;
        slot->state = state_;
        state_->slots.push_back(slot);
        return Subscription(std::weak_ptr<Subscription::Slot>(slot));
    }

    std::vector<std::shared_ptr<SlotImpl>> Snapshot() const {
        auto& slots = state_->slots;
        // Listeners whose owners have ended go for good.
        std::erase_if(slots, [](const auto& s) {
            if (s->owner.Alive()) return false;
            s->connected = false;
            return true;
        });
        return slots;
    }

    std::shared_ptr<State> state_;
};

}  // namespace Engine
