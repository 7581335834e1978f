#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Owner.h"

namespace Engine {

// The routines, timers or tweens of one world, looked up by owner, so that ending a subtree
// costs what the subtree holds rather than a pass over everything that runs. Entries are weak:
// the manager's own list keeps the items, and what it lets go of drops out here by itself.
template <class T>
class OwnerIndex {
public:
    void Add(const Owner& owner, const std::shared_ptr<T>& item) {
        const Lifeline* key = owner.Key();
        if (!key || !owner.Alive()) return;
        if (slots_.size() >= sweepSlotsAt_) SweepSlots();
        Slot& slot = slots_[key];
        // Sweep what has gone before the list doubles, so a long-lived owner stays small.
        if (slot.items.size() >= slot.sweepAt) {
            std::erase_if(slot.items, [](const std::weak_ptr<T>& w) { return w.expired(); });
            slot.sweepAt = std::max<size_t>(8, slot.items.size() * 2);
        }
        slot.items.push_back(item);
    }

    // Hands `f` every item of this exact owner and forgets them.
    template <class F>
    void TakeOwnedBy(const Owner& owner, F&& f) {
        Take(owner.Key(), f);
    }

    // Hands `f` every item owned by `root`, a node below it, or a behaviour on any of them, and
    // forgets them.
    template <class F>
    void TakeWithin(const Node& root, F&& f) {
        if (slots_.empty()) return;
        std::vector<const Node*> nodes{&root};
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node* n = nodes[i];
            Take(n->LifelineRef().get(), f);
            for (size_t k = 0; k < n->BehaviourCount(); ++k)
                if (const Behaviour* b = n->BehaviourAt(k)) Take(b->LifelineRef().get(), f);
            for (size_t c = 0; c < n->ChildCount(); ++c) nodes.push_back(n->Child(c));
        }
    }

    void Clear() { slots_.clear(); }
    size_t OwnerCount() const { return slots_.size(); }

private:
    struct Slot {
        std::vector<std::weak_ptr<T>> items;
        size_t sweepAt = 8;
    };

    // Owners that ended by some other way than TakeWithin leave slots whose items have all gone.
    void SweepSlots() {
        std::erase_if(slots_, [](const auto& entry) {
            for (const auto& w : entry.second.items)
                if (!w.expired()) return false;
            return true;
        });
        sweepSlotsAt_ = std::max<size_t>(64, slots_.size() * 2);
    }

    template <class F>
    void Take(const Lifeline* key, F& f) {
        if (!key) return;
        auto it = slots_.find(key);
        if (it == slots_.end()) return;
        // Out of the map before any callback, which may add to the index again.
        std::vector<std::weak_ptr<T>> items = std::move(it->second.items);
        slots_.erase(it);
        for (const auto& w : items)
            if (auto item = w.lock()) f(item);
    }

    std::unordered_map<const Lifeline*, Slot> slots_;
    size_t sweepSlotsAt_ = 64;
};

}  // namespace Engine
