#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace Engine {
class Node;
}

// Hands a node's frame and pointer callbacks to whoever sets them (the interface's pointer
// cursor, for one). The pointer ones need a hit target on the same node.
class SceneCallbacks : public Engine::Behaviour {
public:
    using Handler = std::function<void()>;

    SceneCallbacks();

    Handler OnUpdateHandler;
    Handler OnMouseDonwHandler;
    Handler OnMouseUpHandler;
    Handler OnMouseOverHandler;
    Handler OnMouseExitHandler;

    // The one on the node, else a new one.
    static SceneCallbacks& Get(Engine::Node& node);

protected:
    void Update() override;
    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnPointerUp(const Engine::PointerEvent& e) override;
    void OnPointerEnter(const Engine::PointerEvent& e) override;
    void OnPointerExit(const Engine::PointerEvent& e) override;
};
