#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
class Node;
}

// Marks a static text of a window layout for translation. Placed on the node of a text element,
// it remembers the element's English text the first time the element shows, and from then on
// the element shows that key's translation; re-enabling translates again from the key, so a
// changed language shows at the next opening. Texts the game writes itself carry no marker and
// are left alone.
//
// The toolkit calls OnTextShown when a text element is created and every time it is enabled.
class UITextToLocal : public Engine::Behaviour {
public:
    // The hook: when `node` carries a marker, `text` (the element's text) becomes its key's
    // translation; otherwise nothing changes.
    static void OnTextShown(Engine::Node& node, std::string& text);

    // Remembers text as the key the first time, then sets it to the key's translation.
    void Translate(std::string& text);
    // Empty until the element was first seen.
    const std::optional<std::string>& Key() const { return key_; }

private:
    std::optional<std::string> key_;
};
