#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace Fuzz {

// A broken promise is a crash the fuzzer keeps the input of.
inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Log lines are still formatted (that code runs too) but go nowhere: the fuzzer's own figures
// are what the run's log is for.
inline void QuietLog() {
    Engine::Log::SetEnabled(true);
    Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
