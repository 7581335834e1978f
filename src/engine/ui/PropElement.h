#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/ui/PropField.h"

namespace Engine {

// An element of the template found by path when the record binds: a node (a window's panel,
// say) or a behaviour of kind T on that node.
template <class T>
class PropElement : public PropField {
public:
    PropElement(Props& owner, std::string path) : PropField(owner, std::move(path)) {}

    T* Get() const {
        Node* n = BoundNode();
        if (!n) return nullptr;
        if constexpr (std::is_same_v<T, Node>)
            return n;
        else
            return n->Get<T>();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

protected:
    bool Attach(Node& node, std::string& error) override {
        if constexpr (!std::is_same_v<T, Node>) {
            if (!node.Get<T>()) {
                error = "the node has no element of the kind this field needs";
                return false;
            }
        }
        return true;
    }
};

using PropNode = PropElement<Node>;

}  // namespace Engine
