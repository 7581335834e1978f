#pragma once

#include <cstdint>
#include <string_view>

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

// The member name; the shared value of Float and Box reads as "Float".
constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::Banner: return "Banner";
        case AdType::Inter: return "Inter";
        case AdType::Video: return "Video";
        case AdType::Native: return "Native";
        case AdType::Float: return "Float";
    }
    return "None";
}
