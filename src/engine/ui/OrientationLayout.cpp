/*
 * Compares the screen's orientation with the one last applied and rewrites the living targets only
 * when they differ.
 */
#include "engine/ui/OrientationLayout.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

void OrientationLayout::Add(Node& target, RectValues base, RectValues portrait, RectValues landscape) {
    entries_.push_back({NodeHandle(target), std::move(base), std::move(portrait), std::move(landscape)});
    // An empty value equals neither orientation, so the next FollowScreen applies again, new entry
    // included.
    applied_.reset();
}

void OrientationLayout::Apply(bool portrait) {
    applied_ = portrait;
    for (const Entry& e : entries_) {
        Node* node = e.target.Get();
        if (!node) continue;
        // Base goes first: if only landscape sets a size, turning to portrait puts the base size
        // back.
        e.base.ApplyTo(*node);
        (portrait ? e.portrait : e.landscape).ApplyTo(*node);
    }
}

void OrientationLayout::FollowScreen() {
    const bool portrait = GetWorld().Screen().IsPortrait();
    if (applied_ != portrait) Apply(portrait);
}

}  // namespace Engine
