#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace Engine {

class Node;
class Props;

// One field of a props record: an element path relative to the record's root ("" is the root
// itself) and the member of that element it drives.
class PropField {
public:
    PropField(Props& owner, std::string path);
    virtual ~PropField();
    PropField(const PropField&) = delete;
    PropField& operator=(const PropField&) = delete;

    const std::string& Path() const { return path_; }
    bool IsBound() const { return static_cast<bool>(node_); }
    Node* BoundNode() const { return node_.Get(); }

    // Finds the element below `root`; on a fault, false and `error` says why.
    bool Bind(Node& root, std::string& error);
    virtual void Unbind() { node_.Reset(); }
    // Pushes a value assigned since the last push.
    virtual void Push() {}

protected:
    // The node is found; false (and `error`) when it lacks the element this field needs.
    virtual bool Attach(Node& node, std::string& error) = 0;
    NodeHandle node_;

private:
    Props* owner_;
    std::string path_;
};

}  // namespace Engine
