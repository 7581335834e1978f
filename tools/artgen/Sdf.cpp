/*
 * Turns geometry into functions that map a position to a signed distance. The distance functions
 * do the arithmetic, and the shape makers wrap them in closures that hold their parameters by
 * value, so a shape outlives the arguments it was made from. Union, Subtract and the other
 * combinators nest such closures. No distance is computed until the finished shape is called,
 * which then runs the whole nest for that one point.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Sdf {

float CircleDistance(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

float RoundRectDistance(float x, float y, float left, float top, float width, float height,
                        float radius) {
  const float hw = width * 0.5f;
  const float hh = height * 0.5f;
  // A radius above half the shorter side would turn the inner box inside out, so it is capped: 34
  // on a 127 x 67 box becomes 33.5, which gives a pill.
  radius = std::min({radius, hw, hh});
  // Measures against the box that remains once the radius is taken off each side. For 100 x 40
  // with radius 10 the centre gives qx = -40 and qy = -10, so the result is -10 - 10 = -20, the
  // depth to the nearest side.
  const float qx = std::abs(x - (left + hw)) - (hw - radius);
  const float qy = std::abs(y - (top + hh)) - (hh - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  const float inside = std::min(std::max(qx, qy), 0.0f);
  return outside + inside - radius;
}

float SegmentDistance(float x, float y, Point a, Point b) {
  const float ex = b.x - a.x;
  const float ey = b.y - a.y;
  const float wx = x - a.x;
  const float wy = y - a.y;
  const float length2 = ex * ex + ey * ey;
  // The nearest point is clamped to the segment's ends; a segment of zero length counts as the
  // point a instead of dividing by zero.
  const float t = length2 > 0.0f ? std::clamp((wx * ex + wy * ey) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(wx - ex * t, wy - ey * t);
}

float PolygonDistance(float x, float y, const std::vector<Point>& points) {
  const std::size_t n = points.size();
  // Fewer than three corners enclose nothing, and the huge distance leaves such a shape unpainted.
  if (n < 3) {
    return 1e9f;
  }
  float best = (x - points[0].x) * (x - points[0].x) + (y - points[0].y) * (y - points[0].y);
  float sign = 1.0f;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const Point& vi = points[i];
    const Point& vj = points[j];
    const float ex = vj.x - vi.x;
    const float ey = vj.y - vi.y;
    const float wx = x - vi.x;
    const float wy = y - vi.y;
    const float length2 = ex * ex + ey * ey;
    const float t = length2 > 0.0f ? std::clamp((wx * ex + wy * ey) / length2, 0.0f, 1.0f) : 0.0f;
    const float bx = wx - ex * t;
    const float by = wy - ey * t;
    best = std::min(best, bx * bx + by * by);
    // The sign flips at each edge that a horizontal ray from the point crosses, so an odd count
    // means inside. Corners may therefore run in either direction and the outline may be concave.
    // Testing one end with >= and the other with < counts a corner shared by two edges only once.
    const bool c1 = y >= vi.y;
    const bool c2 = y < vj.y;
    const bool c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
      sign = -sign;
    }
  }
  return sign * std::sqrt(best);
}

Shape Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return CircleDistance(x, y, cx, cy, radius); };
}

Shape Ring(float cx, float cy, float radius, float thickness) {
  return [=](float x, float y) {
    return std::abs(CircleDistance(x, y, cx, cy, radius)) - thickness * 0.5f;
  };
}

Shape RoundRect(float left, float top, float width, float height, float radius) {
  return [=](float x, float y) {
    return RoundRectDistance(x, y, left, top, width, height, radius);
  };
}

Shape RotatedRoundRect(float cx, float cy, float width, float height, float radius, float angle) {
  // Turning the point by -angle has the same effect as turning the rectangle by angle.
  const float c = std::cos(-angle);
  const float s = std::sin(-angle);
  return [=](float x, float y) {
    const float dx = x - cx;
    const float dy = y - cy;
    const float rx = dx * c - dy * s;
    const float ry = dx * s + dy * c;
    return RoundRectDistance(rx, ry, -width * 0.5f, -height * 0.5f, width, height, radius);
  };
}

Shape Capsule(Point a, Point b, float radius) {
  return [=](float x, float y) { return SegmentDistance(x, y, a, b) - radius; };
}

Shape Polyline(std::vector<Point> points, float width) {
  return [points = std::move(points), half = width * 0.5f](float x, float y) {
    float best = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) {
      best = std::min(best, SegmentDistance(x, y, points[i - 1], points[i]));
    }
    return best - half;
  };
}

Shape Polygon(std::vector<Point> points) {
  return [points = std::move(points)](float x, float y) { return PolygonDistance(x, y, points); };
}

Shape Arc(float cx, float cy, float radius, float width, float from, float to) {
  // Chords of about 4 units look round at pixel scale: a sweep of pi at radius 16 gives 12 steps.
  // Small arcs still get 8.
  const int steps = std::max(8, static_cast<int>(std::abs(to - from) * radius / 4.0f));
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return Polyline(std::move(points), width);
}

Shape Star(float cx, float cy, float outer, float inner, int points, float rotation) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float radius = (i % 2 == 0) ? outer : inner;
    // Starts at the top, since y grows downwards, and alternates outer and inner corners; five
    // points make ten corners, 36 degrees apart.
    const float angle = rotation - std::numbers::pi_v<float> / 2.0f +
                        std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(points);
    corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return Polygon(std::move(corners));
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](float x, float y) {
    float best = 1e9f;
    for (const Shape& shape : shapes) {
      best = std::min(best, shape(x, y));
    }
    return best;
  };
}

Shape Subtract(Shape shape, Shape cut) {
  return [=](float x, float y) { return std::max(shape(x, y), -cut(x, y)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Outline(Shape shape, float width) {
  return [=](float x, float y) { return std::abs(shape(x, y)) - width * 0.5f; };
}

Shape Offset(Shape shape, float amount) {
  return [=](float x, float y) { return shape(x, y) - amount; };
}

Shape Place(Shape unitShape, float left, float top, float size) {
  // Scaling the result back by size returns it to pixels, so edges stay one pixel soft at any
  // size. The size must not be zero.
  return [=](float x, float y) { return unitShape((x - left) / size, (y - top) / size) * size; };
}

}  // namespace Sdf
