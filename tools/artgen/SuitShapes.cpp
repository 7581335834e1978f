/*
 * Builds each suit sign by joining circles and polygons in a unit square, y growing downwards.
 * Unit picks the sign and In scales it into a pixel box through Sdf::Place. Both Unit and Name
 * treat an index outside 0 to 2 as spades.
 */
#include "SuitShapes.h"

#include <cmath>
#include <numbers>

namespace {

// The triangle's upper corners lie almost on the circles' outer edges: at y = 0.43 the left circle
// ends near x = 0.064 and the triangle starts at 0.062. Moving one without the other leaves a
// notch or a spur.
Sdf::Shape Heart() {
  return Sdf::Union({Sdf::Circle(0.285f, 0.35f, 0.235f), Sdf::Circle(0.715f, 0.35f, 0.235f),
                     Sdf::Polygon({{0.062f, 0.43f}, {0.938f, 0.43f}, {0.5f, 0.94f}})});
}

Sdf::Shape Diamond() {
  // Slightly hollow sides read as a card diamond rather than a square on its corner.
  const Sdf::Point corners[4] = {{0.5f, 0.03f}, {0.87f, 0.5f}, {0.5f, 0.97f}, {0.13f, 0.5f}};
  std::vector<Sdf::Point> outline;
  for (int side = 0; side < 4; ++side) {
    const Sdf::Point a = corners[side];
    const Sdf::Point b = corners[(side + 1) % 4];
    // This vector points from the side's middle to the centre of the square. Dividing by its
    // length makes the inward bow peak at 0.045 for t = 0.5, while t = 0 leaves the corner in
    // place. The end corner is left to the next side, which starts with it.
    const float nx = 0.5f - (a.x + b.x) * 0.5f;
    const float ny = 0.5f - (a.y + b.y) * 0.5f;
    const float length = std::hypot(nx, ny);
    for (int i = 0; i < 12; ++i) {
      const float t = static_cast<float>(i) / 12.0f;
      const float bow = 0.045f * std::sin(std::numbers::pi_v<float> * t) / length;
      outline.push_back({a.x + (b.x - a.x) * t + nx * bow, a.y + (b.y - a.y) * t + ny * bow});
    }
  }
  return Sdf::Polygon(std::move(outline));
}

Sdf::Shape Stem() {
  return Sdf::Polygon({{0.5f, 0.56f}, {0.62f, 0.9f}, {0.7f, 0.97f}, {0.3f, 0.97f}, {0.38f, 0.9f}});
}

Sdf::Shape Club() {
  // The small fourth circle closes the gap that the three leaves leave around the middle.
  return Sdf::Union({Sdf::Circle(0.5f, 0.27f, 0.205f), Sdf::Circle(0.265f, 0.585f, 0.205f),
                     Sdf::Circle(0.735f, 0.585f, 0.205f), Sdf::Circle(0.5f, 0.5f, 0.13f),
                     Stem()});
}

Sdf::Shape Spade() {
  return Sdf::Union({Sdf::Circle(0.29f, 0.6f, 0.215f), Sdf::Circle(0.71f, 0.6f, 0.215f),
                     Sdf::Polygon({{0.078f, 0.56f}, {0.922f, 0.56f}, {0.5f, 0.03f}}), Stem()});
}

}  // namespace

Sdf::Shape SuitShapes::Unit(int suit) {
  switch (suit) {
    case Hearts: return Heart();
    case Diamonds: return Diamond();
    case Clubs: return Club();
    default: return Spade();
  }
}

Sdf::Shape SuitShapes::In(int suit, float left, float top, float size) {
  return Sdf::Place(Unit(suit), left, top, size);
}

const char* SuitShapes::Name(int suit) {
  switch (suit) {
    case Hearts: return "hearts";
    case Diamonds: return "diamonds";
    case Clubs: return "clubs";
    default: return "spades";
  }
}
