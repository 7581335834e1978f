#pragma once

#include <cstdint>
#include <string>

// A straight (not premultiplied) colour with channels in 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static Color Hex(std::uint32_t rgb, float alpha = 1.0f);
  static Color White(float alpha = 1.0f);
  static Color Black(float alpha = 1.0f);

  Color WithAlpha(float alpha) const;
  // Linear blend towards other: t = 0 gives this colour, t = 1 the other.
  Color Mix(const Color& other, float t) const;
  // "#RRGGBB", the form the card-face sets store their rank colours in.
  std::string ToHex() const;
};
