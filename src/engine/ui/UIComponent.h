#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Props.h"
#include "engine/ui/WindowMsg.h"

namespace Engine {

class Node;

// A piece of interface that loads its own template when it is made (not through the window
// registry): an input block, a toast, a wait tip. The template is built hidden under the Top
// layer of the current window manager; the component's own fields and its props record are
// bound to it. A derived class calls Load() as the last step of its constructor.
//
// The object owns its template: destroying the object destroys the node. Spawn hands the
// object to its node instead, so that it lives exactly as long as the node (a toast that
// destroys itself when its fade ends).
class UIComponent : public Props {
public:
    explicit UIComponent(std::string resourcePath) : path_(std::move(resourcePath)) {}
    ~UIComponent() override;

    const std::string& ResourcePath() const { return path_; }
    // The template was found and built (and has not been destroyed since).
    bool IsLoaded() const { return static_cast<bool>(root_); }
    Node* Root() const { return root_.Get(); }
    bool IsOpen() const { return open_ && IsLoaded(); }
    // Binding faults found at load (each is logged too).
    const std::vector<std::string>& BindErrors() const { return errors_; }

    virtual Props* GetProps() { return nullptr; }
    void CommitProps();
    // The base versions show and hide the root.
    virtual void Open(const WindowMsgPtr& msg);
    virtual void Close();
    void Destroy();

    // Makes a component owned by its own root; null (and the object gone) when its template
    // did not load.
    template <class T, class... Args>
    static T* Spawn(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        if (!c->IsLoaded()) return nullptr;
        T* raw = c.get();
        GiveToRoot(std::move(c));
        return raw;
    }

protected:
    bool Load();

private:
    static void GiveToRoot(std::unique_ptr<UIComponent> component);

    std::string path_;
    NodeHandle root_;
    bool open_ = false;
    std::vector<std::string> errors_;
};

}  // namespace Engine
