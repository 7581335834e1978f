#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

class Node;

// A recipe for a node tree: World::Instantiate makes a root node named after the template and
// hands it to the builder, which lays it out and adds children and behaviours. Layout files,
// card templates and effect templates all become templates. Shared by pointer, a template's
// identity is its address (a pool keeps one list per template).
class Template {
public:
    using Builder = std::function<void(Node& root)>;
    // The asset kind under which loaders of templates register (AssetStore::Load<Template>).
    static constexpr const char* AssetKind = "template";

    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    void Build(Node& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

using TemplateRef = std::shared_ptr<const Template>;

}  // namespace Engine
