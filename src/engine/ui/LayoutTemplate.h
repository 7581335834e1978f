#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/ElementTypes.h"
#include "engine/ui/RectValues.h"

namespace Engine {

class AssetStore;

// Layout templates: JSON files under assets/Windows/ and assets/Templates/ that describe a
// node tree. Each node object takes these keys, and no others:
//   name       the node's name (the root defaults to the file's name)
//   anchorMin, anchorMax, pivot, pos (anchored position), size (size delta): [x, y]
//   stretch    true: anchors 0..1 on both axes and a size delta of 0 unless "size" says otherwise
//   scale      a number or [x, y] / [x, y, z];  rotation: degrees about z;  active: bool
//   elements   list of {"type": kind, ...fields}; the kinds are ElementTypes'
//   children   list of node objects, drawn in order (later ones in front)
//   portrait, landscape   placement keys (and "active", except on the root) for that orientation;
//              the node is built in its portrait placement and the component that
//              OrientationFits makes switches it from then on
//   include    the path of another template built into this node; the keys here then override
//              its root's, and these children and elements come after its own
// Unknown keys and values of the wrong kind are errors; so are element paths that name no node.
class LayoutTemplate {
public:
    // Raises LayoutError.
    static TemplateRef Parse(std::string name, std::string_view jsonText);
    // Registers the template kind (Template::AssetKind, ".json" files) with the store; a template that does not parse
    // is logged and loads as missing.
    static void RegisterLoader(AssetStore& store);

    static constexpr int MaxIncludeDepth = 16;
};

}  // namespace Engine
