#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

class Node;
class Behaviour;

// Shared by an object and every handle to it; the object clears it the moment it is destroyed,
// so a handle reads empty from then on even though the memory lives to the end of the frame.
struct Lifeline {
    void* self = nullptr;
    bool Alive() const { return self != nullptr; }
};

// A weak reference to a node or a behaviour. Hold one of these, never a raw pointer, across a
// wait, a timer or a tween.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) : line_(object ? object->LifelineRef() : nullptr) {}
    Handle(const T& object) : line_(object.LifelineRef()) {}

    // Any handle to a derived type converts to a handle to its base.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : line_(other.Line()) {}

    T* Get() const {
        if (!line_ || !line_->self) return nullptr;
        if constexpr (std::is_same_v<T, Node>) {
            return static_cast<Node*>(line_->self);
        } else {
            return static_cast<T*>(static_cast<Behaviour*>(line_->self));
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { line_.reset(); }

    // Two handles are equal when they name the same object (both empty counts as equal).
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

    const std::shared_ptr<Lifeline>& Line() const { return line_; }

private:
    std::shared_ptr<Lifeline> line_;
};

using NodeHandle = Handle<Node>;

}  // namespace Engine
