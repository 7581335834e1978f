#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectValues.h"

namespace Engine {

// Placements for portrait and for landscape screens, from a layout template's "portrait" and
// "landscape" overrides over base values. It sits on the template's root and looks after
// every node of the template that has overrides (so a node the override hides still comes
// back), applying the set for the screen's orientation when built, when enabled, and whenever
// the orientation changes.
class OrientationLayout : public Behaviour {
public:
    // `base` holds the target's values for every key either override sets.
    void Add(Node& target, RectValues base, RectValues portrait, RectValues landscape);
    void Apply(bool portrait);
    std::optional<bool> AppliedPortrait() const { return applied_; }
    size_t EntryCount() const { return entries_.size(); }

protected:
    void OnEnable() override { FollowScreen(); }
    void Update() override { FollowScreen(); }

private:
    void FollowScreen();

    struct Entry {
        NodeHandle target;
        RectValues base, portrait, landscape;
    };
    std::vector<Entry> entries_;
    std::optional<bool> applied_;
};

}  // namespace Engine
