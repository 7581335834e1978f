/*
 * Holds a colour as four floats with plain arithmetic on each channel. Nothing clamps, so results
 * can leave the 0 to 1 range.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Scales alpha as well; WithAlpha can put back the old one.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // At t 0.5, 0.2 and 0.6 give 0.4; t above 1 runs past y.
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
    // "#RRGGBB" (opaque) or "#RRGGBBAA"; empty for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    // Transparent black, so a Lerp from here to White passes through grey.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
