/*
 * Paints card-sized pictures and hands each finished canvas to the atlas under its sprite name.
 * The four table places start from the same faint frame made by Place and differ only in the mark
 * drawn on top, while the highlight starts from an empty canvas. Marks are centred on the middle
 * of the card, so they follow the card metrics, but their own sizes are fixed in pixels.
 */
#include "TablePainter.h"

#include <cmath>
#include <numbers>

#include "CardMetrics.h"

namespace {

using M = CardMetrics;
constexpr float kPi = std::numbers::pi_v<float>;

Canvas Place() {
  Canvas place(M::Width, M::Height);
  const Sdf::Shape outline =
      Sdf::RoundRect(2.0f, 2.0f, M::Width - 4.0f, M::Height - 4.0f, M::Radius - 1.0f);
  place.Fill(outline, Color::White(0.10f));
  // The band is centred on the edge and reaches 1.5 pixels outwards, which the inset of 2 keeps
  // within the canvas.
  place.Fill(Sdf::Outline(outline, 3.0f), Color::White(0.45f));
  return place;
}

Sdf::Shape ArrowHead(float cx, float cy, float radius, float angle, float size) {
  // A triangle at the arc's end pointing along it (clockwise on screen).
  const float px = cx + radius * std::cos(angle);
  const float py = cy + radius * std::sin(angle);
  // The tangent in the direction of growing angle, followed by the outward normal. With size 14
  // the tip lies 14 pixels ahead of the arc's end and the base 4.2 behind it, wide enough to cover
  // the round end of the 9-pixel stroke.
  const float tx = -std::sin(angle);
  const float ty = std::cos(angle);
  const float nx = std::cos(angle);
  const float ny = std::sin(angle);
  return Sdf::Polygon({{px + tx * size, py + ty * size},
                       {px + nx * size * 0.95f - tx * size * 0.3f, py + ny * size * 0.95f - ty * size * 0.3f},
                       {px - nx * size * 0.95f - tx * size * 0.3f, py - ny * size * 0.95f - ty * size * 0.3f}});
}

}  // namespace

void TablePainter::Paint(AtlasBuilder& atlas) {
  const float cx = M::Width * 0.5f;
  const float cy = M::Height * 0.5f;

  atlas.Add("empty_column", Place());

  Canvas foundation = Place();
  text_.Draw(foundation, "A", cx, cy, 56.0f, 100.0f, Color::White(0.4f), true);
  atlas.Add("empty_foundation", std::move(foundation));

  Canvas refresh = Place();
  // The sweep of 1.6 pi, or 288 degrees, leaves a gap of 72 degrees at the top for the arrow head
  // to point into.
  const float from = -kPi * 0.35f;
  const float to = kPi * 1.25f;
  refresh.Fill(Sdf::Union({Sdf::Arc(cx, cy, 30.0f, 9.0f, from, to),
                           ArrowHead(cx, cy, 30.0f, to, 14.0f)}),
               Color::White(0.85f));
  atlas.Add("stock_refresh", std::move(refresh));

  Canvas lock = Place();
  // Angles from pi to 2 pi run over the top because y grows downwards. The legs end at cy, 2
  // pixels below the top of the body, so no gap shows between them.
  const Sdf::Shape shackle = Sdf::Union({Sdf::Arc(cx, cy - 8.0f, 16.0f, 8.0f, kPi, 2.0f * kPi),
                                         Sdf::Capsule({cx - 16.0f, cy - 8.0f}, {cx - 16.0f, cy}, 4.0f),
                                         Sdf::Capsule({cx + 16.0f, cy - 8.0f}, {cx + 16.0f, cy}, 4.0f)});
  const Sdf::Shape keyhole = Sdf::Union({Sdf::Circle(cx, cy + 13.0f, 5.0f),
                                         Sdf::Capsule({cx, cy + 13.0f}, {cx, cy + 24.0f}, 2.5f)});
  // The keyhole is cut out of the body, so the table shows through it. Shackle and body then go
  // into one Fill, as two translucent fills would cover their overlap twice.
  const Sdf::Shape body = Sdf::Subtract(Sdf::RoundRect(cx - 27.0f, cy - 2.0f, 54.0f, 42.0f, 7.0f), keyhole);
  lock.Fill(Sdf::Union({shackle, body}), Color::White(0.85f));
  atlas.Add("stock_lock", std::move(lock));

  Canvas highlight(M::Width, M::Height);
  const Sdf::Shape edge =
      Sdf::RoundRect(2.5f, 2.5f, M::Width - 5.0f, M::Height - 5.0f, M::Radius - 1.0f);
  const Color gold = Color::Hex(0xFFCF33);
  // The glow is strongest at the edge and fades inwards: alpha 0.45 on the edge, about 0.17 at 5
  // pixels in.
  highlight.Fill(edge, [&](float x, float y) {
    const float inside = -edge(x, y);
    return gold.WithAlpha(0.45f * std::exp(-inside / 5.0f));
  });
  highlight.Fill(Sdf::Outline(edge, 5.0f), gold);
  atlas.Add("card_highlight", std::move(highlight), {20, 20, 20, 20});
}
