/*
 * Draws a court figure by painting flat shapes back to front, each covering part of the ones
 * before. Draw sets up a grid that scales the design coordinates to pixels and a painter that cuts
 * shapes to the clip, then calls the routine for the rank and finally the one for the held object.
 * Within each routine the order of calls is the layering, so moving a line changes what hides
 * what.
 */
#include "CourtFigure.h"

#include <utility>
#include <vector>

#include "SuitShapes.h"

namespace {

// Places shapes designed on a 100 x 100 grid into the picture's box.
struct Grid {
  // Pixel position of the box's corner and pixels per grid unit: a box of size 112 gives k = 1.12.
  // y grows downwards.
  float left, top, k;

  // P is for positions, which are scaled and shifted; L is for lengths, which are only scaled.
  // Calls made straight to Sdf must do this conversion themselves, while angles stay unscaled.
  Sdf::Point P(float x, float y) const { return {left + x * k, top + y * k}; }
  float L(float v) const { return v * k; }
  Sdf::Shape Circle(float x, float y, float r) const { return Sdf::Circle(left + x * k, top + y * k, r * k); }
  Sdf::Shape Box(float x, float y, float w, float h, float r) const {
    return Sdf::RoundRect(left + x * k, top + y * k, w * k, h * k, r * k);
  }
  Sdf::Shape Poly(std::vector<std::pair<float, float>> points) const {
    std::vector<Sdf::Point> out;
    for (auto [x, y] : points) out.push_back(P(x, y));
    return Sdf::Polygon(std::move(out));
  }
  Sdf::Shape Line(std::vector<std::pair<float, float>> points, float width) const {
    std::vector<Sdf::Point> out;
    for (auto [x, y] : points) out.push_back(P(x, y));
    return Sdf::Polyline(std::move(out), width * k);
  }
  Sdf::Shape Suit(int suit, float x, float y, float size) const {
    return SuitShapes::In(suit, left + x * k, top + y * k, size * k);
  }
};

// Holds only references, so the canvas, grid, clip and inks must outlive it. Draw keeps them all
// alive for the painter's whole life.
class Painter {
 public:
  Painter(Canvas& picture, const Grid& g, const Sdf::Shape& clip, const CourtFigure::Inks& inks)
      : picture_(picture), g_(g), clip_(clip), inks_(inks) {}

  // All drawing here goes through this method. Robes and shafts run below 100 on the grid and rely
  // on the clip to end them.
  void Fill(const Sdf::Shape& shape, const Color& color) {
    picture_.Fill(Sdf::Intersect(shape, clip_), color);
  }
  // A shape in its colour with an ink edge, so light parts stand out on a light card.
  void Edged(const Sdf::Shape& shape, const Color& color, float edge = 1.6f) {
    // The colour goes first so it cannot cover the edge. edge is in grid units.
    Fill(shape, color);
    Fill(Sdf::Outline(shape, g_.L(edge)), inks_.line);
  }
  // Draws only the head and eyes, placed in proportion to r; each rank adds its own mouth. A head
  // of radius 12.5 at x = 50 has its eyes at 45.5 and 54.5.
  void Face(float cx, float cy, float r) {
    Edged(g_.Circle(cx, cy, r), inks_.skin, 2.0f);
    Fill(g_.Circle(cx - r * 0.36f, cy - r * 0.1f, r * 0.13f), inks_.line);
    Fill(g_.Circle(cx + r * 0.36f, cy - r * 0.1f, r * 0.13f), inks_.line);
  }
  // cx is the middle of the sign but top is its upper edge. It must follow the robe, which would
  // otherwise cover it.
  void ChestSign(int suit, float cx, float top, float size) {
    Fill(g_.Suit(suit, cx - size * 0.5f, top, size), inks_.paper);
  }

  const Grid& G() const { return g_; }
  const CourtFigure::Inks& Inks() const { return inks_; }

 private:
  Canvas& picture_;
  const Grid& g_;
  const Sdf::Shape& clip_;
  const CourtFigure::Inks& inks_;
};

// What each suit's figures hold, upright at their left hand (the right of the picture).
void Held(Painter& p, int suit) {
  const Grid& g = p.G();
  const auto& c = p.Inks();
  switch (suit) {
    case SuitShapes::Hearts:
      p.Edged(g.Line({{83, 104}, {83, 58}}, 3.6f), c.gold, 1.2f);
      // The sign is 13 wide from 76.5, so it is centred on the shaft at x = 83, and its lower edge
      // at 58 meets the shaft's top.
      p.Edged(g.Suit(SuitShapes::Hearts, 76.5f, 45, 13), c.gold, 1.2f);
      break;
    case SuitShapes::Diamonds:
      p.Edged(g.Line({{83, 104}, {83, 48}}, 3.6f), c.gold, 1.2f);
      p.Edged(g.Poly({{83, 52}, {90, 47}, {95, 56}, {95, 64}, {90, 73}, {83, 68}}), c.gold, 1.2f);
      break;
    case SuitShapes::Clubs:
      p.Edged(g.Line({{83, 104}, {83, 56}}, 3.6f), c.gold, 1.2f);
      p.Edged(Sdf::Star(g.left + 83 * g.k, g.top + 51 * g.k, g.L(9), g.L(6), 8, 0.0f), c.gold, 1.2f);
      break;
    default:
      // Spades, and any value not listed above, get the sword. The guard painted next overlaps the
      // blade's lower end and hides the joint.
      p.Edged(g.Poly({{80.5f, 88}, {80.5f, 50}, {83, 43}, {85.5f, 50}, {85.5f, 88}}), c.skin, 1.2f);
      p.Edged(Sdf::Union({g.Box(75, 87, 16, 4, 1.5f), g.Box(81, 90, 4, 14, 1)}), c.gold, 1.2f);
      break;
  }
}

// A wide robe with an ermine collar, a full beard and a crown of three points.
void King(Painter& p, int suit) {
  const Grid& g = p.G();
  const auto& c = p.Inks();
  p.Fill(Sdf::Union({g.Box(16, 70, 68, 40, 16), g.Poly({{2, 104}, {98, 104}, {84, 78}, {16, 78}})}), c.ink);
  p.Edged(g.Box(28, 66, 44, 11, 5.5f), c.skin);
  for (float x : {36.0f, 50.0f, 64.0f}) p.Fill(g.Circle(x, 71.5f, 1.6f), c.ink);
  p.ChestSign(suit, 50, 78, 19);
  // Hair at the sides, then the face, then the beard and moustache over its lower half.
  p.Fill(Sdf::Union({g.Circle(37, 47, 6), g.Circle(63, 47, 6)}), c.ink);
  p.Face(50, 45, 12.5f);
  // The beard reaches down to y = 70, over the collar that starts at 66, so both the collar and
  // the face must already be there.
  p.Fill(g.Poly({{38, 51}, {62, 51}, {61, 58}, {50, 70}, {39, 58}}), c.ink);
  p.Fill(g.Line({{42.5f, 52.5f}, {50, 50.5f}, {57.5f, 52.5f}}, 3.2f), c.ink);
  // The mouth is in the skin colour because it lies on the dark beard.
  p.Fill(g.Line({{46, 56.5f}, {54, 56.5f}}, 1.8f), c.skin);
  // The crown's base at y = 34 overlaps the top of the head at 32.5, so it has to come after the
  // face.
  p.Edged(g.Poly({{35.5f, 34}, {35.5f, 16}, {43, 25}, {50, 11}, {57, 25}, {64.5f, 16}, {64.5f, 34}}), c.gold);
  p.Fill(g.Box(35.5f, 29, 29, 5, 1), c.ink.WithAlpha(0.35f));
  for (auto [x, y] : {std::pair{35.5f, 15.0f}, {50.0f, 10.0f}, {64.5f, 15.0f}}) p.Edged(g.Circle(x, y, 3), c.gold, 1.2f);
}

// Long hair over narrow shoulders, a necklace and a tiara of three rounded arches.
void Queen(Painter& p, int suit) {
  const Grid& g = p.G();
  const auto& c = p.Inks();
  // The hair circle of radius 19 lies behind a face of radius 12, leaving about 7 units showing at
  // each side.
  p.Fill(Sdf::Union({g.Circle(50, 44, 19), g.Box(31, 44, 38, 34, 10)}), c.ink);
  p.Fill(Sdf::Union({g.Box(22, 74, 56, 40, 18), g.Poly({{10, 104}, {90, 104}, {76, 82}, {24, 82}})}), c.ink);
  p.Fill(Sdf::Arc(g.left + 50 * g.k, g.top + 70 * g.k, g.L(11), g.L(2.4f), 0.35f, 2.8f), c.paper);
  p.Fill(g.Circle(50, 81.5f, 2.6f), c.gold);
  p.ChestSign(suit, 50, 82, 15);
  // The neck goes before the face, whose chin at y = 58 then covers its upper end.
  p.Fill(g.Box(45.5f, 54, 9, 12, 3), c.skin);
  p.Face(50, 46, 12);
  // A fringe across the brow.
  p.Fill(Sdf::Intersect(g.Circle(50, 46, 13.5f), g.Poly({{34, 30}, {66, 30}, {66, 39}, {50, 42}, {34, 39}})), c.ink);
  p.Fill(g.Line({{46.5f, 52.5f}, {50, 53.8f}, {53.5f, 52.5f}}, 1.8f), c.line);
  // Joined before edging, so one line runs round the whole tiara instead of round each part.
  p.Edged(Sdf::Union({g.Circle(41, 29, 4.2f), g.Circle(50, 26, 5.2f), g.Circle(59, 29, 4.2f),
                      g.Box(37, 29, 26, 5, 2)}),
          c.gold);
  p.Fill(g.Circle(50, 26, 1.9f), c.ink);
}

// A short tunic with a ruff, a cap worn aslant and a long feather.
void Jack(Painter& p, int suit) {
  const Grid& g = p.G();
  const auto& c = p.Inks();
  p.Fill(Sdf::Union({g.Box(22, 74, 56, 40, 14), g.Poly({{8, 104}, {92, 104}, {78, 82}, {22, 82}})}), c.ink);
  p.ChestSign(suit, 50, 79, 18);
  p.Edged(Sdf::Union({g.Circle(40, 70, 5.5f), g.Circle(50, 71, 5.5f), g.Circle(60, 70, 5.5f)}), c.skin);
  p.Fill(Sdf::Union({g.Circle(38, 50, 7), g.Circle(62, 50, 7)}), c.ink);
  p.Face(50, 50, 12.5f);
  p.Fill(g.Line({{46, 56}, {54, 56}}, 1.8f), c.line);
  // The feather comes before the cap, which covers its root.
  p.Edged(Sdf::Union({g.Line({{63, 36}, {74, 22}, {86, 11}}, 7.5f), g.Circle(86, 11, 3.8f)}), c.gold, 1.3f);
  p.Fill(g.Line({{64, 35}, {74, 22}, {86, 11}}, 1.2f), c.ink);
  p.Fill(Sdf::Union({Sdf::RotatedRoundRect(g.left + 49 * g.k, g.top + 38 * g.k, g.L(40), g.L(9), g.L(4.5f), -0.14f),
                     Sdf::Intersect(g.Circle(47, 37, 13), g.Box(30, 20, 40, 17, 0))}),
         c.ink);
  // Shares the brim's tilt and nearly its centre, so the narrower band stays inside the brim.
  p.Fill(Sdf::RotatedRoundRect(g.left + 49 * g.k, g.top + 38.5f * g.k, g.L(30), g.L(2.2f), g.L(1.1f), -0.14f), c.gold);
}

}  // namespace

void CourtFigure::Draw(Canvas& picture, int rank, int suit, float left, float top, float size,
                       const Sdf::Shape& clip, const Inks& inks) {
  const Grid grid{left, top, size / 100.0f};
  Painter painter(picture, grid, clip, inks);
  // 11 is the jack and 12 the queen; every other rank is drawn as a king.
  switch (rank) {
    case 11: Jack(painter, suit); break;
    case 12: Queen(painter, suit); break;
    default: King(painter, suit); break;
  }
  Held(painter, suit);
}
