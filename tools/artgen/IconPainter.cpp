/*
 * Paints the item icons and advert badges on small canvases and hands each one to the atlas under
 * a fixed name, and shrinks finished cards and backdrops into thumbnails. Shapes are layered in
 * call order, later ones on top.
 */
#include "IconPainter.h"

#include <cmath>
#include <tuple>

namespace {

Canvas Coin() {
  Canvas c(128, 128);
  // The dark disc sits 6 pixels lower than the bright one of the same radius, so only a crescent
  // shows below as the coin's thickness.
  c.Fill(Sdf::Circle(64, 68, 56), Color::Hex(0xC97F00));
  c.Fill(Sdf::Circle(64, 62, 56), Color::Hex(0xF5A623));
  c.Fill(Sdf::Circle(64, 62, 44), Color::Hex(0xFFC83D));
  c.Fill(Sdf::Ring(64, 62, 44, 3.0f), Color::Hex(0xE0951A));
  c.Fill(Sdf::Star(64, 64, 28, 12, 5, 0.0f), Color::Hex(0xFFE38A));
  return c;
}

Canvas Magic() {
  Canvas c(128, 128);
  c.Fill(Sdf::Capsule({22, 108}, {78, 52}, 9.0f), Color::Hex(0x3B2A63));
  // Both ends lie on the wand's own line, so this recolours its last stretch as a tip. The star
  // then covers the end.
  c.Fill(Sdf::Capsule({66, 64}, {78, 52}, 9.0f), Color::White());
  c.Fill(Sdf::Star(88, 40, 30, 13, 5, 0.2f), Color::Hex(0xE09A00));
  c.Fill(Sdf::Star(88, 40, 24, 10, 5, 0.2f), Color::Hex(0xFFD34D));
  for (const auto& [x, y, r] : {std::tuple{38.0f, 30.0f, 10.0f}, {112.0f, 84.0f, 9.0f}, {58.0f, 14.0f, 6.0f}}) {
    c.Fill(Sdf::Star(x, y, r, r * 0.3f, 4, 0.0f), Color::Hex(0xFFE38A));
  }
  return c;
}

// Samples a cubic Bezier curve at 25 points, both ends included: t = 0 gives a, t = 1 gives d,
// while b and c only pull the curve.
std::vector<Sdf::Point> Curve(Sdf::Point a, Sdf::Point b, Sdf::Point c, Sdf::Point d) {
  std::vector<Sdf::Point> points;
  for (int i = 0; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24.0f;
    const float u = 1.0f - t;
    points.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                      u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
  }
  return points;
}

Canvas Shuffle() {
  Canvas c(128, 128);
  const Color blue = Color::Hex(0x4A6CF7);
  // The stroke runs to x = 100 and the arrowhead starts at 96, so they overlap and join without a
  // seam.
  const Sdf::Shape down = Sdf::Union({Sdf::Polyline(Curve({14, 36}, {62, 36}, {58, 92}, {100, 92}), 12.0f),
                                      Sdf::Polygon({{96, 74}, {120, 92}, {96, 110}})});
  const Sdf::Shape up = Sdf::Union({Sdf::Polyline(Curve({14, 92}, {62, 92}, {58, 36}, {100, 36}), 12.0f),
                                    Sdf::Polygon({{96, 18}, {120, 36}, {96, 54}})});
  // A gap in the falling arrow where the rising one crosses keeps the two strokes readable.
  c.Fill(Sdf::Subtract(down, Sdf::Offset(up, 4.0f)), blue);
  c.Fill(up, blue);
  return c;
}

}  // namespace

void IconPainter::PaintItems(AtlasBuilder& atlas) {
  atlas.Add("icon_coin", Coin());
  atlas.Add("icon_magic", Magic());
  atlas.Add("icon_shuffle", Shuffle());

  Canvas noad(128, 128);
  noad.Fill(Sdf::RoundRect(14, 30, 100, 68, 14), Color::Hex(0x5B6572));
  noad.Fill(Sdf::RoundRect(19, 35, 90, 58, 10), Color::White());
  text_.Draw(noad, "AD", 64, 64, 32, 80, Color::Hex(0x5B6572), true);
  noad.Fill(Sdf::Ring(64, 64, 50, 10.0f), Color::Hex(0xE53935));
  // The bar's end points lie about 49.5 from the centre, so its thickness would carry the corners
  // past the circle of radius 50 without this cut.
  noad.Fill(Sdf::Intersect(Sdf::Capsule({29, 29}, {99, 99}, 5.0f), Sdf::Circle(64, 64, 50)),
            Color::Hex(0xE53935));
  atlas.Add("icon_noad", std::move(noad));

  Canvas badge(96, 56);
  badge.Fill(Sdf::RoundRect(0.5f, 0.5f, 95, 55, 14), Color::Hex(0xFF9F1C));
  text_.Draw(badge, "AD", 48, 28, 28, 80, Color::White(), true);
  atlas.Add("ad_text", std::move(badge));

  Canvas video(96, 72);
  video.Fill(Sdf::RoundRect(0.5f, 0.5f, 95, 71, 16), Color::Hex(0x3DBE5C));
  video.Fill(Sdf::Offset(Sdf::Polygon({{38, 20}, {38, 52}, {64, 36}}), 3.0f), Color::White());
  atlas.Add("icon_video", std::move(video));
}

void IconPainter::AddFrontThumb(AtlasBuilder& atlas, const std::string& theme,
                                const Canvas& sampleCard) {
  // A 144 x 200 card shrinks to exactly half, keeping its proportions.
  atlas.Add("thumb_front_" + theme, sampleCard.Resized(72, 100));
}

Canvas IconPainter::BackdropThumb(const Canvas& backdrop) { return backdrop.Resized(108, 192); }

void IconPainter::AddBackdropThumb(AtlasBuilder& atlas, const std::string& backdrop,
                                   Canvas thumb) {
  // Takes over the caller's thumbnail. Front thumbnails use the same prefix followed by "front_",
  // so a backdrop name must not begin that way and end in a theme name.
  atlas.Add("thumb_" + backdrop, std::move(thumb));
}
