#pragma once

#include <memory>

#include "engine/core/Handle.h"

namespace Engine {

// The lifetime a timer, a tween or a listener is tied to: a node or a behaviour. It ends with
// its owner; an unset owner never ends. A behaviour counts as active while its node is active,
// whether or not the behaviour itself is enabled.
class Owner {
public:
    Owner() = default;
    Owner(const Node& node);
    Owner(const Behaviour& behaviour);
    Owner(const Node* node);
    Owner(const Behaviour* behaviour);

    bool IsSet() const { return static_cast<bool>(line_); }
    bool Alive() const { return !line_ || line_->Alive(); }
    // The owner's node (a behaviour's own node); null when unset or ended.
    Node* GetNode() const { return Alive() ? node_.Get() : nullptr; }
    // The node or behaviour itself while it lives, as a key for looking tweens up by target.
    const void* Object() const { return line_ ? line_->self : nullptr; }
    // Names the owner for as long as anything holds it, even after it has ended; null when unset.
    const Lifeline* Key() const { return line_.get(); }
    // Its node lives and is active in the hierarchy (an unset owner always is).
    bool Active() const;

private:
    std::shared_ptr<Lifeline> line_;
    NodeHandle node_;
};

}  // namespace Engine
