#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class Node;

// Runs the layout groups and size fitters of active subtrees. The world runs it at the end of
// each frame for what was marked dirty since (Install), each change laid out from its layout
// root: the highest ancestor reached through parents with layout groups, whose size no layout
// above decides. Code that must read a layout at once calls Rebuild.
// Widths are settled for the whole tree before heights, so wrapped texts and flexible grids
// know their width when their height is asked. Along each axis the size fitters run first,
// innermost first, then the groups place their children from the top down.
class LayoutRebuilder {
public:
    // Gives the world its layout pass, once.
    static void Install(World& world);
    // The pass: lays out the subtrees that the marked nodes' changes reach.
    static void RebuildMarked(World& world, const std::vector<World::LayoutMark>& marks);
    static void RebuildAll(World& world);
    static void Rebuild(Node& root);
    // Where a change on this node is laid out from.
    static Node& LayoutRootOf(Node& node);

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
