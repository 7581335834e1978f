#pragma once

#include <functional>

#include "engine/ui/RectValues.h"

namespace Engine {

class Node;

// How a layout template's "portrait" and "landscape" overrides reach the component that
// switches a node between them. That component belongs to the scene library above the toolkit,
// so the game registers its maker at start-up; with none registered a node keeps the portrait
// placement it is built with.
class OrientationFits {
public:
    // Attaches the switching component to `node`, which stands in its portrait placement.
    // Both sets hold a value for every key either override names, so the component knows
    // what to restore as well as what to set.
    using Factory = std::function<void(Node& node, const RectValues& portrait, const RectValues& landscape)>;

    static void SetFactory(Factory factory);
    static bool HasFactory();
    // False, with nothing attached, when no factory is registered.
    static bool Attach(Node& node, const RectValues& portrait, const RectValues& landscape);
};

}  // namespace Engine
