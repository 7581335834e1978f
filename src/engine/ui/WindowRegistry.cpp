/*
 * Keeps windows and components in two vectors in the order registered, and finds a window by
 * walking its vector. Register asks Find first, so an id occurs at most once among the windows;
 * components are added without such a check.
 */
#include "engine/ui/WindowRegistry.h"

#include "engine/core/Log.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

bool WindowRegistry::Register(int id, std::string path, Factory factory) {
    if (Find(id)) {
        Log::Error("[UI] Window id " + std::to_string(id) + " is registered twice; " + path + " is left out");
        return false;
    }
    entries_.push_back({id, std::move(path), std::move(factory)});
    return true;
}

bool WindowRegistry::Unregister(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->id == id) {
            // Erasing invalidates the iterator, so the loop must end here; ids are unique, so
            // nothing further could match.
            entries_.erase(it);
            return true;
        }
    return false;
}

void WindowRegistry::RegisterComponent(std::string path, ComponentFactory factory) {
    components_.push_back({std::move(path), std::move(factory)});
}

// The result points into entries_: a later Register or Unregister can leave it dangling, so it
// should not be kept.
const WindowRegistry::Entry* WindowRegistry::Find(int id) const {
    for (const auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

std::vector<int> WindowRegistry::Ids() const {
    std::vector<int> ids;
    for (const auto& e : entries_) ids.push_back(e.id);
    return ids;
}

}  // namespace Engine
