#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/PropField.h"
#include "engine/ui/Props.h"

namespace Engine {

// A list of nested records bound to the children of the element at its path, in order: the
// first record added binds to the first child, and so on. A record with no child to bind to is
// logged and stays unbound.
template <class T>
class PropList : public PropField {
public:
    PropList(Props& owner, std::string path) : PropField(owner, std::move(path)) {}

    T& Add() {
        items_.push_back(std::make_unique<T>());
        BindItem(items_.size() - 1);
        return *items_.back();
    }
    void Clear() { items_.clear(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& operator[](size_t i) { return *items_[i]; }
    const T& operator[](size_t i) const { return *items_[i]; }

    void Push() override {
        for (auto& item : items_) item->Commit();
    }
    void Unbind() override {
        for (auto& item : items_) item->Unbind();
        PropField::Unbind();
    }

protected:
    bool Attach(Node& node, std::string&) override {
        container_ = NodeHandle(node);
        for (size_t i = 0; i < items_.size(); ++i) BindItem(i);
        return true;
    }

private:
    void BindItem(size_t i) {
        Node* container = container_.Get();
        if (!container) return;
        Node* child = container->Child(i);
        if (!child) {
            Log::Error("[UI] " + container->Path() + ": no child " + std::to_string(i) + " for list item");
            return;
        }
        std::vector<std::string> errors;
        if (!items_[i]->Bind(*child, &errors))
            for (const auto& e : errors) Log::Error("[UI] " + child->Path() + ": " + e);
    }

    NodeHandle container_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace Engine
