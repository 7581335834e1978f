#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Owner.h"
#include "engine/core/Signal.h"

// A member function bound to an object is registered and removed by name, so it is found again
// by the pair: the whole object (through any base) and a tag of the method.
template <auto Method>
inline const char memberListenerTag = 0;

template <auto Method, class T>
Engine::ListenerKey MemberListenerKey(T* object) {
    const void* self = object;
    if constexpr (std::is_polymorphic_v<T>) self = dynamic_cast<const void*>(object);
    return Engine::ListenerKey{self, reinterpret_cast<std::uintptr_t>(&memberListenerTag<Method>)};
}

// A behaviour's listener ends with the behaviour; any other object's lives until removed.
template <class T>
Engine::Owner MemberListenerOwner(T* object) {
    if constexpr (std::is_base_of_v<Engine::Behaviour, T>)
        return Engine::Owner(static_cast<const Engine::Behaviour*>(object));
    else
        return Engine::Owner();
}
