#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace Engine {

class UIComponent;

// Keeps a spawned component alive for as long as its root node lives.
class ComponentHolder : public Behaviour {
public:
    void Hold(std::unique_ptr<UIComponent> component);
    ~ComponentHolder() override;

private:
    std::unique_ptr<UIComponent> component_;
};

}  // namespace Engine
