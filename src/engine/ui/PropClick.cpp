/*
 * Ties a replaceable handler to a button: the field owns the handler, and the button's callback
 * looks it up through a weak reference on each click.
 */
#include "engine/ui/PropClick.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace Engine {

PropClick::PropClick(Props& owner, std::string path, Handler handler)
    : PropField(owner, std::move(path)), handler_(std::make_shared<Handler>(std::move(handler))) {}

PropClick::~PropClick() { Unbind(); }

// Writes into the shared object, so a button already bound runs the new handler without binding
// again.
PropClick& PropClick::operator=(Handler handler) {
    *handler_ = std::move(handler);
    return *this;
}

Button* PropClick::GetButton() const {
    Node* n = BoundNode();
    return n ? n->Get<Button>() : nullptr;
}

bool PropClick::Attach(Node& node, std::string& error) {
    auto* button = node.Get<Button>();
    if (!button) {
        error = "no Button element for a click handler";
        return false;
    }
    // The button may outlive this field: it holds the handler weakly.
    std::weak_ptr<Handler> weak = handler_;
    button->SetOnClick([weak] {
        auto h = weak.lock();
        if (h && *h) {
            // The copy keeps the running callable intact if it assigns this field a new handler.
            Handler copy = *h;
            copy();
        }
    });
    return true;
}

void PropClick::Unbind() {
    // Must come before the base Unbind, which resets the node handle GetButton reads.
    if (Button* b = GetButton()) b->SetOnClick({});
    PropField::Unbind();
}

}  // namespace Engine
