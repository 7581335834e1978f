#pragma once

#include <unordered_map>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class Node;
class World;

// Runs the layout groups and size fitters of active subtrees: the back-end calls RebuildAll
// once a frame before drawing, and code that must read a layout at once calls Rebuild.
// Widths are settled for the whole tree before heights, so wrapped texts and flexible grids
// know their width when their height is asked. Along each axis the size fitters run first,
// innermost first, then the groups place their children from the top down.
class LayoutRebuilder {
public:
    static void RebuildAll(World& world);
    static void Rebuild(Node& root);

    // A node's sizes along an axis, as a layout group above it sees them.
    static LayoutSizes SizesOf(Node& node, int axis);

private:
    explicit LayoutRebuilder(int axis) : axis_(axis) {}
    LayoutSizes Measure(Node& node);
    void Fit(Node& node);
    void Arrange(Node& node);

    int axis_;
    std::unordered_map<const Node*, LayoutSizes> measured_;
};

}  // namespace Engine
