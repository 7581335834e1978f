/*
 * Keeps one table from type name to parser, filled with the built-in kinds on first use.
 * Registering a name again replaces its parser, built-in or not.
 */
#include "engine/ui/ElementTypes.h"

#include <map>

#include "engine/core/Node.h"
#include "engine/ui/BuiltinElements.h"
#include "engine/ui/LayoutError.h"

namespace Engine {

namespace {

std::map<std::string, ElementTypes::Parser, std::less<>>& Table() {
    static std::map<std::string, ElementTypes::Parser, std::less<>> table = [] {
        std::map<std::string, ElementTypes::Parser, std::less<>> t;
        // Writes to t directly, since Register would enter Table again while its static is still
        // being initialised.
        BuiltinElements::AddTo([&t](std::string name, ElementTypes::Parser p) { t[std::move(name)] = std::move(p); });
        return t;
    }();
    return table;
}

}  // namespace

void ElementTypes::Register(std::string type, Parser parser) { Table()[std::move(type)] = std::move(parser); }

const ElementTypes::Parser* ElementTypes::Find(std::string_view type) {
    auto& t = Table();
    auto it = t.find(type);
    // Map entries do not move, so the pointer stays valid while other kinds are registered.
    return it == t.end() ? nullptr : &it->second;
}

std::vector<std::string> ElementTypes::Names() {
    std::vector<std::string> out;
    for (const auto& [name, parser] : Table()) out.push_back(name);
    return out;
}

Node& ElementTypes::Resolve(Node& from, const std::string& path, const std::string& where) {
    // An empty path counts as not found.
    Node* n = path.empty() ? nullptr : from.Find(path);
    if (!n) throw LayoutError(where + ": no node at \"" + path + "\" below " + from.Name());
    return *n;
}

}  // namespace Engine
