#include "EffectPainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Color.h"
#include "Sdf.h"
#include "SuitShapes.h"

namespace {

// A round halo of the colour, strongest in the middle.
Canvas Halo(int size, const Color& colour, float strength) {
  Canvas c(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  c.FillAll([=](float x, float y) {
    const float r = std::hypot(x - half, y - half) / half;
    const float t = std::clamp(1.0f - r, 0.0f, 1.0f);
    return colour.WithAlpha(strength * t * t);
  });
  return c;
}

Canvas Coin() {
  Canvas c(96, 96);
  c.Fill(Sdf::Circle(48, 50, 44), Color::Hex(0xB7791F));
  c.Fill(Sdf::Circle(48, 47, 44), Color::Hex(0xE8A317));
  c.Fill(Sdf::Circle(48, 47, 35), Color::Hex(0xF6C945));
  c.Fill(Sdf::Ring(48, 47, 35, 2.5f), Color::Hex(0xC98A12));
  // The stamp: a small star, and a shine on the upper left of the rim.
  c.Fill(Sdf::Star(48, 48, 18, 8, 5, 0.0f), Color::Hex(0xD99A1E));
  c.Fill(Sdf::Arc(48, 47, 40, 4.0f, 3.6f, 4.6f), Color::White(0.7f));
  return c;
}

Canvas Heart() {
  Canvas c(96, 96);
  const Sdf::Shape heart = SuitShapes::In(SuitShapes::Hearts, 8, 10, 80);
  c.Fill(Sdf::Offset(heart, 2.0f), Color::Hex(0x9E1B2C));
  c.Fill(heart, Color::Hex(0xE63950));
  c.Fill(Sdf::Circle(32, 34, 8), Color::White(0.55f));
  return c;
}

Canvas Star() {
  Canvas c = Halo(112, Color::Hex(0xFFD76A), 0.55f);
  const Sdf::Shape star = Sdf::Star(56, 59, 42, 18, 5, 0.0f);
  c.Fill(star, Color::Hex(0xE09A00));
  c.Fill(Sdf::Offset(star, -3.5f), Color::Hex(0xFFCE3D));
  c.Fill(Sdf::Star(56, 59, 22, 9, 5, 0.0f), Color::Hex(0xFFE58A));
  return c;
}

// Warm, so it shows on the white panels as well as on the table.
Canvas Sparkle() {
  Canvas c = Halo(96, Color::Hex(0xFFC83D), 0.45f);
  const Sdf::Shape glint = Sdf::Star(48, 48, 44, 8, 4, 0.0f);
  c.Fill(glint, Color::Hex(0xF0A500));
  c.Fill(Sdf::Offset(glint, -2.5f), Color::Hex(0xFFE07A));
  c.Fill(Sdf::Circle(48, 48, 7), Color::White());
  return c;
}

}  // namespace

void EffectPainter::Paint(AtlasBuilder& atlas) {
  atlas.Add("eff_coin", Coin());
  atlas.Add("eff_heart", Heart());
  atlas.Add("eff_star", Star());
  atlas.Add("eff_sparkle", Sparkle());
  atlas.Add("eff_glow", Halo(96, Color::White(), 1.0f));
}
