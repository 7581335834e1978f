#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FieldReader;
class Node;

// How one element of a layout template is made: `create` adds it to its node while the tree is
// built; `link`, when set, runs once the whole tree stands and resolves paths to other nodes.
struct ElementBuild {
    std::function<void(Node&)> create;
    std::function<void(Node&)> link;
};

// The element kinds a layout template may name ("type" of an element object). The toolkit's
// own are built in: Image, Text, Button, Slider, ScrollRect, CanvasGroup, RectMask,
// HorizontalLayout, VerticalLayout, GridLayout, ContentSizeFitter, LayoutElement and
// AudioSource. Game code registers its own kinds before it loads templates that use them.
class ElementTypes {
public:
    // Reads the element's fields (every key it accepts, strictly) and says how to build it.
    using Parser = std::function<ElementBuild(FieldReader& fields)>;

    static void Register(std::string type, Parser parser);
    static const Parser* Find(std::string_view type);
    static std::vector<std::string> Names();

    // A node below `from` by "A/B" path, for link steps; raises LayoutError naming `where`.
    static Node& Resolve(Node& from, const std::string& path, const std::string& where);
};

}  // namespace Engine
