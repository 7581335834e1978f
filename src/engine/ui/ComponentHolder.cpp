/*
 * Owns one UIComponent; the destructor is defined here, where that type is complete.
 */
#include "engine/ui/ComponentHolder.h"

#include "engine/ui/UIComponent.h"

namespace Engine {

void ComponentHolder::Hold(std::unique_ptr<UIComponent> component) { component_ = std::move(component); }

ComponentHolder::~ComponentHolder() = default;

}  // namespace Engine
