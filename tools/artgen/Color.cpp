/*
 * Converts colours between packed RGB numbers, float channels and hex text, and blends them
 * without clamping, so a t outside 0..1 overshoots.
 */
#include "Color.h"

#include <algorithm>
#include <cmath>

Color Color::Hex(std::uint32_t rgb, float alpha) {
  return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
               static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
               static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Color Color::White(float alpha) { return Color{1.0f, 1.0f, 1.0f, alpha}; }

Color Color::Black(float alpha) { return Color{0.0f, 0.0f, 0.0f, alpha}; }

Color Color::WithAlpha(float alpha) const { return Color{r, g, b, alpha}; }

Color Color::Mix(const Color& other, float t) const {
  return Color{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
               a + (other.a - a) * t};
}

std::string Color::ToHex() const {
  static const char* digits = "0123456789ABCDEF";
  std::string text = "#";
  for (float channel : {r, g, b}) {
    // Clamping keeps the value in 0..255, so both digit lookups stay in range. Rounding, not
    // truncating, lets a Hex colour return unchanged: 211 / 255 * 255 gives 211 again.
    const int value = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    text += digits[value >> 4];
    text += digits[value & 0xF];
  }
  return text;
}
