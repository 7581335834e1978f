#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Color.h"
#include "Sdf.h"

// An RGBA picture kept premultiplied in floats, so that layers of translucent shapes, scaled
// sprites and text compose exactly before the one rounding to 8 bits at the end.
class Canvas {
 public:
  using Paint = std::function<Color(float x, float y)>;

  Canvas() = default;
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Straight colour of one pixel (transparent outside the picture).
  Color Pixel(int x, int y) const;
  // Replaces one pixel with a straight colour; ignored outside the picture.
  void SetPixel(int x, int y, const Color& color);

  void Fill(const Sdf::Shape& shape, const Color& color);
  // Fills the shape with a colour that varies over the picture (gradients, patterns).
  void Fill(const Sdf::Shape& shape, const Paint& paint);
  void FillAll(const Paint& paint);

  // Draws src scaled into the box (left, top, width, height) over this picture, every colour
  // multiplied by tint. Downscaling averages enough samples per pixel to stay smooth.
  void Draw(const Canvas& src, float left, float top, float width, float height,
            const Color& tint = Color::White());
  // Copies src unscaled with its top-left corner at (x, y), replacing what was there.
  void Copy(const Canvas& src, int x, int y);

  Canvas Resized(int width, int height) const;

  // Straight-alpha RGBA bytes. The colour of fully transparent pixels is bled in from their
  // neighbours, so that filtered sampling at sprite edges does not pull in black.
  std::vector<std::uint8_t> ToRgba8() const;
  std::vector<std::uint8_t> ToRgb8() const;

 private:
  void Blend(int x, int y, float r, float g, float b, float a);
  void Sample(float x, float y, float out[4]) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<float> pixels_;
};
