#pragma once

#include <string>

#include "json/JsonError.h"

// The message of the JSON error that f raises, so a test can check which error it was.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const JsonError& error) {
        return error.what();
    }
    return "(no error)";
}
