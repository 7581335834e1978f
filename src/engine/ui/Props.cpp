/*
 * Fields enter the record's list as they are constructed, and Bind, Commit and Unbind walk it in
 * that order. Each field resolves its own path, then lets its Attach accept or refuse the node.
 */
#include "engine/ui/Props.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/PropField.h"

namespace Engine {

Props::~Props() = default;

bool Props::Bind(Node& root, std::vector<std::string>* errors) {
    root_ = NodeHandle(root);
    bool ok = true;
    for (PropField* f : fields_) {
        std::string error;
        // A failed field does not stop the loop, so one call reports all faults.
        if (!f->Bind(root, error)) {
            ok = false;
            if (errors) errors->push_back((f->Path().empty() ? std::string("(root)") : f->Path()) + ": " + error);
        }
    }
    return ok;
}

void Props::Unbind() {
    for (PropField* f : fields_) f->Unbind();
    root_.Reset();
}

void Props::Commit() {
    for (PropField* f : fields_) f->Push();
}

void Props::Remove(PropField* field) { std::erase(fields_, field); }

PropField::PropField(Props& owner, std::string path) : owner_(&owner), path_(std::move(path)) { owner.Add(this); }

// Fields that are members of a record deriving from Props die before the Props base, so the list
// still exists here.
PropField::~PropField() { owner_->Remove(this); }

bool PropField::Bind(Node& root, std::string& error) {
    node_.Reset();
    Node* node = path_.empty() ? &root : root.Find(path_);
    if (!node) {
        error = "no element at this path";
        return false;
    }
    if (!Attach(*node, error)) return false;
    // Set only once Attach agrees, so a refused field reads as unbound.
    node_ = NodeHandle(node);
    return true;
}

}  // namespace Engine
