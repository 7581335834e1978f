#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A layout template that cannot be used as written: an unknown key, a value of the wrong
// kind, an element path that names nothing. The message says where.
class LayoutError : public std::runtime_error {
public:
    explicit LayoutError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
