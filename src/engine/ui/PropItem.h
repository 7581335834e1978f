#pragma once

#include <string>
#include <vector>

#include "engine/ui/PropField.h"
#include "engine/ui/Props.h"

namespace Engine {

// A nested props record (an item such as a toggle) bound at the element its path names; its
// own paths count from there. A commit of the owner commits the item.
template <class T>
class PropItem : public PropField {
public:
    PropItem(Props& owner, std::string path) : PropField(owner, std::move(path)) {}

    T& Item() { return item_; }
    const T& Item() const { return item_; }
    T* operator->() { return &item_; }
    T& operator*() { return item_; }

    void Push() override { item_.Commit(); }
    void Unbind() override {
        item_.Unbind();
        PropField::Unbind();
    }

protected:
    bool Attach(Node& node, std::string& error) override {
        std::vector<std::string> errors;
        if (item_.Bind(node, &errors)) return true;
        for (const auto& e : errors) error += (error.empty() ? "" : "; ") + e;
        return false;
    }

private:
    T item_;
};

}  // namespace Engine
