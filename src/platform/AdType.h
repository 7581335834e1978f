#pragma once

#include <cstdint>

// The ad kinds of the SDK; their member names are what analytics receives as "ad_adtype".
// Float and Box are one kind to the SDK.
enum class AdType : int32_t {
    None = 0,
    Banner = 1000,
    Inter = 2000,
    Video = 3000,
    Native = 4000,
    Float = 5000,
    Box = 5000,
};
