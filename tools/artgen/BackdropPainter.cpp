/*
 * Paints each backdrop in one pass over its pixels and returns the pictures with their names,
 * without writing anything. The distance from a centre point picks a mix of an inner and an outer
 * colour, and a pattern function of the same coordinates then says how much white to add.
 */
#include "BackdropPainter.h"

#include <algorithm>
#include <cmath>

namespace {

// Smoothstep: 0, 0.5 and 1 map to themselves, and the slope is zero at both ends, so the gradient
// shows no hard ring.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Canvas Gradient(const Color& inner, const Color& outer,
                const std::function<float(float, float)>& pattern) {
  Canvas picture(BackdropPainter::Width, BackdropPainter::Height);
  const float cx = BackdropPainter::Width * 0.5f;
  const float cy = BackdropPainter::Height * 0.47f;
  picture.FillAll([&](float x, float y) {
    // The farthest corners lie about 1152 pixels from the centre, so r stays near 0.92 at most and
    // the outer colour is approached but not fully reached.
    const float r = std::hypot(x - cx, y - cy) / 1250.0f;
    const Color base = inner.Mix(outer, Smooth(r));
    return base.Mix(Color::White(), pattern(x, y));
  });
  return picture;
}

float LineCover(float distance, float halfWidth) {
  return std::clamp(halfWidth + 0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

std::vector<BackdropPainter::Backdrop> BackdropPainter::Paint() {
  std::vector<Backdrop> backdrops;
  backdrops.push_back({"backdrop_green",
                       Gradient(Color::Hex(0x2F8F5B), Color::Hex(0x0D4A2C), [](float x, float y) {
                         const float period = 72.0f;
                         const float u = x + y;
                         const float v = x - y;
                         // Distance to the nearest diagonal where x + y is a multiple of 72. The
                         // sum grows by the square root of 2 per pixel across the line, hence the
                         // division: a sum of 100 is 28 off, or 19.8 pixels.
                         const float du = std::abs(u - period * std::round(u / period)) / std::sqrt(2.0f);
                         const float dv = std::abs(v - period * std::round(v / period)) / std::sqrt(2.0f);
                         // The maximum, not the sum, keeps crossings no brighter than the lines.
                         return 0.04f * std::max(LineCover(du, 0.75f), LineCover(dv, 0.75f));
                       })});
  backdrops.push_back({"backdrop_blue",
                       Gradient(Color::Hex(0x3466B5), Color::Hex(0x0E2148), [](float x, float y) {
                         const float period = 48.0f;
                         const float row = std::floor(y / period);
                         // Odd rows move by half a period, 24 pixels.
                         const float shift = std::fmod(row, 2.0f) * period * 0.5f;
                         const float lx = std::fmod(x + shift, period) - period * 0.5f;
                         const float ly = std::fmod(y, period) - period * 0.5f;
                         // Full strength up to 2.5 pixels from the cell's middle, gone at 3.5.
                         return 0.06f * std::clamp(3.5f - std::hypot(lx, ly), 0.0f, 1.0f);
                       })});
  backdrops.push_back({"backdrop_wine",
                       Gradient(Color::Hex(0x9A2F52), Color::Hex(0x360A1C), [](float x, float y) {
                         const float period = 80.0f;
                         const float u = x + y;
                         const float d = std::abs(u - period * std::round(u / period)) / std::sqrt(2.0f);
                         return 0.035f * LineCover(d, 14.0f);
                       })});
  return backdrops;
}
