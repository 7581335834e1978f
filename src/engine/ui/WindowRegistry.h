#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace Engine {

class Node;
class UIComponent;
class Window;

// The explicit list of the interface's windows: id, template path and how the window is made on
// its template's root; and of the components that load their own templates, for the template
// check. An id registered twice is a fault: logged, and the first registration stays.
class WindowRegistry {
public:
    using Factory = std::function<Window*(Node& root)>;
    using ComponentFactory = std::function<std::unique_ptr<UIComponent>()>;

    struct Entry {
        int id = 0;
        std::string path;
        Factory factory;
    };
    struct ComponentEntry {
        std::string path;
        ComponentFactory factory;
    };

    bool Register(int id, std::string path, Factory factory);
    template <class T>
    bool Register(int id, std::string path) {
        return Register(id, std::move(path), [](Node& root) -> Window* { return root.Add<T>(); });
    }
    // Takes a window out again, so that a test can put its own probe in a real window's place.
    bool Unregister(int id);
    void RegisterComponent(std::string path, ComponentFactory factory);
    template <class T>
    void RegisterComponent(std::string path) {
        RegisterComponent(std::move(path), [] { return std::unique_ptr<UIComponent>(std::make_unique<T>()); });
    }

    const Entry* Find(int id) const;
    // In the order registered.
    std::vector<int> Ids() const;
    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<ComponentEntry>& Components() const { return components_; }

private:
    std::vector<Entry> entries_;
    std::vector<ComponentEntry> components_;
};

}  // namespace Engine
