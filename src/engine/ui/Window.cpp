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
    GetNode().SetActive(true);
}

void Window::Close() {
    open_ = false;
    if (manager_) manager_->Closed(*this);
    GetNode().SetActive(false);
}

void Window::DestroyWindow() {
    open_ = false;
    if (manager_) manager_->Forget(*this);
    manager_ = nullptr;
    GetNode().Destroy();
}

}  // namespace Engine
