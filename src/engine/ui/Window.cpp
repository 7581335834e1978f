/*
 * Binds a window's fields and keeps its open and closing flags in step with its node, telling the
 * manager when it closes.
 */
#include "engine/ui/Window.h"

#include "engine/core/Node.h"
#include "engine/ui/WindowManager.h"

namespace Engine {

void Window::BindFields(Node& root, std::vector<std::string>& errors) {
    Bind(root, &errors);
    if (Props* p = GetProps()) p->Bind(root, &errors);
}

void Window::CommitProps() {
    Commit();
    if (Props* p = GetProps()) p->Commit();
}

void Window::Open(const WindowMsgPtr&) {
    open_ = true;
    closing_ = false;
    GetNode().SetActive(true);
}

void Window::Close() {
    // Saved because the flag is cleared before the manager is told.
    const bool wasOpen = open_;
    open_ = false;
    closing_ = false;
    GetNode().SetActive(false);
    if (manager_) manager_->NoteClosed(*this, wasOpen);
}

void Window::DestroyWindow() {
    const bool wasOpen = open_;
    open_ = false;
    closing_ = false;
    // The manager hears of the close first, then forgets the window, and only then is the node
    // destroyed.
    if (manager_ && wasOpen) manager_->NoteClosed(*this, true);
    if (manager_) manager_->Forget(*this);
    manager_ = nullptr;
    GetNode().Destroy();
}

}  // namespace Engine
