/*
 * Ties an Owner to the lifeline and node of what it is built from, and tells whether that node is
 * active.
 */
#include "engine/core/Owner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

namespace Engine {

Owner::Owner(const Node& node) : line_(node.LifelineRef()), node_(node) {}

Owner::Owner(const Behaviour& behaviour)
    : line_(behaviour.LifelineRef()), node_(behaviour.IsDestroyed() ? nullptr : &behaviour.GetNode()) {}

Owner::Owner(const Node* node) {
    // Null leaves the owner unset, so it counts as alive and active.
    if (node) *this = Owner(*node);
}

Owner::Owner(const Behaviour* behaviour) {
    if (behaviour) *this = Owner(*behaviour);
}

bool Owner::Active() const {
    if (!line_) return true;
    Node* n = GetNode();
    return n && n->ActiveInHierarchy();
}

}  // namespace Engine
