#pragma once

#include <functional>
#include <vector>

// Shapes as signed distance functions in pixels (negative inside). Painting a shape covers a
// pixel by how far its centre lies inside the edge, which gives every shape the same one-pixel
// anti-aliasing, and unions and cut-outs stay exact enough for flat art.
namespace Sdf {

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

using Shape = std::function<float(float x, float y)>;

float CircleDistance(float x, float y, float cx, float cy, float radius);
// A rectangle with rounded corners, given by its top-left corner and size.
float RoundRectDistance(float x, float y, float left, float top, float width, float height,
                        float radius);
float SegmentDistance(float x, float y, Point a, Point b);
float PolygonDistance(float x, float y, const std::vector<Point>& points);

Shape Circle(float cx, float cy, float radius);
Shape Ring(float cx, float cy, float radius, float thickness);
Shape RoundRect(float left, float top, float width, float height, float radius);
// The same rectangle turned by angle radians about its centre.
Shape RotatedRoundRect(float cx, float cy, float width, float height, float radius, float angle);
Shape Capsule(Point a, Point b, float radius);
// A stroke of the given width along a polyline.
Shape Polyline(std::vector<Point> points, float width);
Shape Polygon(std::vector<Point> points);
// A circular arc of a stroke, from angle `from` to angle `to` (radians, clockwise on screen).
Shape Arc(float cx, float cy, float radius, float width, float from, float to);
Shape Star(float cx, float cy, float outer, float inner, int points, float rotation);

Shape Union(std::vector<Shape> shapes);
Shape Subtract(Shape shape, Shape cut);
Shape Intersect(Shape a, Shape b);
// The band of the given width around a shape's edge.
Shape Outline(Shape shape, float width);
// The shape grown (positive) or shrunk (negative) by amount pixels.
Shape Offset(Shape shape, float amount);
// The shape moved and uniformly scaled: a unit-space shape drawn into a box.
Shape Place(Shape unitShape, float left, float top, float size);

}  // namespace Sdf
