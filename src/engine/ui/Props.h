#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Node;
class PropField;

// A record of fields bound to the elements of a template by path (a window's props, a nested
// item's props, or a window's own element fields). Binding finds every field's element under a
// root; assigning a value changes nothing on screen until Commit pushes the values assigned
// since the last commit. Fields register themselves with the record they are declared in, so
// a record is never copied.
class Props {
public:
    Props() = default;
    virtual ~Props();
    Props(const Props&) = delete;
    Props& operator=(const Props&) = delete;

    // Binds every field below `root`. A field whose path names nothing, or whose element is of
    // another kind, stays unbound; each such fault is added to `errors` as "path: problem".
    bool Bind(Node& root, std::vector<std::string>* errors = nullptr);
    void Unbind();
    void Commit();

    Node* BoundRoot() const { return root_.Get(); }
    const std::vector<PropField*>& Fields() const { return fields_; }

private:
    friend class PropField;
    void Add(PropField* field) { fields_.push_back(field); }
    void Remove(PropField* field);

    std::vector<PropField*> fields_;
    NodeHandle root_;
};

}  // namespace Engine
