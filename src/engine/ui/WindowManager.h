#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowLayer.h"
#include "engine/ui/WindowMsg.h"
#include "engine/ui/WindowRegistry.h"
#include "engine/ui/WindowShowOptions.h"

namespace Engine {

class Node;
class World;

// The interface of one world: the root "UIRoot" with the layers "Bottom", "Center" and "Top"
// (stretched over the canvas, drawn in that order over every other root), and the windows of
// its registry, loaded on first use or ahead of it.
//
// Show loads the window when needed, moves it onto the layer, puts it in front of its layer
// (resetMask), notes it in the history of open windows (addHistory) and calls its Open with the
// message; showing an open window opens it again with the new message. Close marks the window
// closing and calls its Close, which may slide it out before the base Close. A window's faults
// (template missing, element paths wrong, a throwing handler) are logged and never leave the
// manager.
//
// WindowOpened is raised once a window has opened (not when an open or closing window is shown
// again); WindowClosed once its base Close has run, after any slide-out, or when it is
// destroyed while open.
class WindowManager {
public:
    WindowManager(World& world, WindowRegistry registry);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The newest manager still alive.
    static WindowManager* Current();

    World& GetWorld() const { return world_; }
    const WindowRegistry& Registry() const { return registry_; }
    Node& UIRoot() const;
    Node& Layer(WindowLayer layer) const;

    // Loads the window's template and makes the window (hidden), binds it and runs its Init;
    // true when it is loaded.
    bool Load(int id);
    bool IsLoaded(int id) const { return Get(id) != nullptr; }
    Window* Get(int id) const;
    template <class T>
    T* Get(int id) const {
        return dynamic_cast<T*>(Get(id));
    }

    Window* Show(int id, WindowMsgPtr msg = nullptr, const WindowShowOptions& options = {});
    // Most openers choose only the layer.
    Window* Show(int id, WindowMsgPtr msg, WindowLayer layer) {
        return Show(id, std::move(msg), WindowShowOptions{.layer = layer});
    }
    void Close(int id);
    void Close(const std::vector<int>& ids);
    bool IsOpen(int id) const;
    // Hands the message to the open window; false when it is not open.
    bool Send(int id, WindowMsgPtr msg);

    // Loads the windows one per frame, starting next frame, in the given order; onLoaded runs
    // after each (also when one fails to load), onAllLoaded once after the last, or at once
    // when there are none.
    void Preload(std::vector<int> ids, std::function<void(int id)> onLoaded, std::function<void()> onAllLoaded);

    // The interface's pointer input; switching it off cuts short a gesture in progress.
    void SetInputEnabled(bool enabled);
    bool InputEnabled() const;

    // Open windows shown with addHistory, oldest first.
    const std::vector<int>& History() const { return history_; }

    Signal<Window&> WindowOpened;
    Signal<Window&> WindowClosed;

    // State that belongs to this interface rather than to the process (the overlays' claims on
    // the backdrop and the input block): made on first use and gone with the manager, so that a
    // new interface starts clean.
    template <class T>
    T& InterfaceState() {
        std::shared_ptr<void>& slot = states_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    friend class Window;
    void NoteClosed(Window& window, bool wasOpen);
    void Forget(Window& window);

    World& world_;
    WindowRegistry registry_;
    NodeHandle root_;
    NodeHandle layers_[3];
    std::map<int, Handle<Window>> windows_;
    std::vector<int> history_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace Engine
