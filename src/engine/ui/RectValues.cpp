/*
 * Copies optional placement values to a node, or reads them back from one. Capturing before
 * overrides are applied gives the base that undoes them.
 */
#include "engine/ui/RectValues.h"

#include "engine/core/Node.h"

namespace Engine {

// The tests ask whether a value is present, not what it is: an active of false still hides the
// node, and a rotation of 0 is still set.
void RectValues::ApplyTo(Node& node) const {
    if (anchorMin) node.SetAnchorMin(*anchorMin);
    if (anchorMax) node.SetAnchorMax(*anchorMax);
    if (pivot) node.SetPivot(*pivot);
    if (size) node.SetSizeDelta(*size);
    if (position) node.SetAnchoredPosition(*position);
    if (scale) node.SetLocalScale(*scale);
    if (rotation) node.SetLocalRotationZ(*rotation);
    if (active) node.SetActive(*active);
}

// The two sets only choose the keys; the values come from the node. If a sets size and b sets
// active, the result holds the node's current size and active state.
RectValues RectValues::Capture(const Node& node, const RectValues& a, const RectValues& b) {
    RectValues v;
    if (a.anchorMin || b.anchorMin) v.anchorMin = node.AnchorMin();
    if (a.anchorMax || b.anchorMax) v.anchorMax = node.AnchorMax();
    if (a.pivot || b.pivot) v.pivot = node.Pivot();
    if (a.position || b.position) v.position = node.AnchoredPosition();
    if (a.size || b.size) v.size = node.SizeDelta();
    if (a.scale || b.scale) v.scale = node.LocalScale();
    if (a.rotation || b.rotation) v.rotation = node.LocalRotationZ();
    if (a.active || b.active) v.active = node.ActiveSelf();
    return v;
}

}  // namespace Engine
