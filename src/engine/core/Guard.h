#pragma once

#include <exception>
#include <string_view>

namespace Engine {

class Node;

// Writes the log line of a callback that threw: "[Engine] <what> of <node path> failed: <why>".
void ReportCallbackFailure(std::string_view what, const Node* where, const char* message);

// Runs one callback at an engine boundary: an exception is logged with where it came from and
// goes no further, so one faulty callback cannot stop the frame. False when it threw.
template <class F>
bool GuardAt(std::string_view what, const Node* where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportCallbackFailure(what, where, e.what());
    } catch (...) {
        ReportCallbackFailure(what, where, "unknown exception");
    }
    return false;
}

template <class F>
bool Guard(std::string_view what, F&& f) {
    return GuardAt(what, nullptr, static_cast<F&&>(f));
}

}  // namespace Engine
