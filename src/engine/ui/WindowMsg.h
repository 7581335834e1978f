#pragma once

#include <memory>

namespace Engine {

// Base of the message records that openers pass to windows and components.
struct WindowMsg {
    virtual ~WindowMsg() = default;
};

using WindowMsgPtr = std::shared_ptr<WindowMsg>;

// The message as the record a window expects; null when it is none or of another kind.
template <class T>
std::shared_ptr<T> MsgAs(const WindowMsgPtr& msg) {
    return std::dynamic_pointer_cast<T>(msg);
}

}  // namespace Engine
