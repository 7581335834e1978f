/*
 * Builds a component's template hidden, binds its fields, and then shows, hides or destroys the
 * node through a handle. Load must succeed before the other steps have a node to act on; opening,
 * closing and destroying look the root up again and skip it when it is gone.
 */
#include "engine/ui/UIComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentHolder.h"
#include "engine/ui/WindowManager.h"

namespace Engine {

UIComponent::~UIComponent() {
    Unbind();
    if (Node* root = root_.Get()) root->Destroy();
}

bool UIComponent::Load() {
    WindowManager* manager = WindowManager::Current();
    World* world = manager ? &manager->GetWorld() : World::Current();
    if (!world) {
        Log::Error("[UI] " + path_ + " has no world to load into");
        return false;
    }
    auto tmpl = world->Assets().Load<Template>(Template::AssetKind, path_);
    if (!tmpl) return false;
    Node* root = world->Instantiate(*tmpl, manager ? &manager->Layer(WindowLayer::Top) : nullptr);
    if (!root) return false;
    root->SetActive(false);
    root_ = NodeHandle(root);
    errors_.clear();
    // Binding faults are collected and logged but do not fail the load, so a loaded component may
    // still have BindErrors.
    Bind(*root, &errors_);
    if (Props* props = GetProps()) props->Bind(*root, &errors_);
    for (const auto& e : errors_) Log::Error("[UI] " + path_ + " " + e);
    return true;
}

void UIComponent::CommitProps() {
    Commit();
    if (Props* p = GetProps()) p->Commit();
}

void UIComponent::Open(const WindowMsgPtr&) {
    open_ = true;
    if (Node* root = root_.Get()) root->SetActive(true);
}

void UIComponent::Close() {
    open_ = false;
    if (Node* root = root_.Get()) root->SetActive(false);
}

void UIComponent::Destroy() {
    open_ = false;
    if (Node* root = root_.Get()) root->Destroy();
    root_.Reset();
}

void UIComponent::GiveToRoot(std::unique_ptr<UIComponent> component) {
    // Taken before the move below empties the pointer; Spawn has already checked that the
    // component is loaded.
    Node* root = component->Root();
    root->Add<ComponentHolder>()->Hold(std::move(component));
}

}  // namespace Engine
