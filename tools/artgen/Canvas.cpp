/*
 * Rasterises shapes and other pictures into a buffer of four floats per pixel, row by row from the
 * top. Fill, FillAll and Draw layer new colour over the old through Blend, so the order of calls
 * decides what ends up in front, while SetPixel and Copy overwrite. Because colours are stored
 * already multiplied by alpha, each way in must multiply and each way out to straight colour must
 * divide. The byte conversions read the buffer without changing it, so drawing may go on
 * afterwards.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a signed distance, negative inside, into an edge one pixel wide: 1 at -0.5, half on the
// outline itself, 0 at +0.5.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f) {}

Color Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return Color::Black(0.0f);
  }
  const float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Without alpha there is no colour to recover, and the division below would be by zero.
  if (p[3] <= 0.0f) {
    return Color::Black(0.0f);
  }
  return Color{p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Canvas::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = color.r * color.a;
  p[1] = color.g * color.a;
  p[2] = color.b * color.a;
  p[3] = color.a;
}

// Source-over for premultiplied input. White at half alpha arrives as 0.5 in all four values; over
// opaque black it gives colour 0.5 and alpha 0.5 + 1 * 0.5 = 1. The position is not checked, so
// callers must clip first.
void Canvas::Blend(int x, int y, float r, float g, float b, float a) {
  float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const float keep = 1.0f - a;
  p[0] = r + p[0] * keep;
  p[1] = g + p[1] * keep;
  p[2] = b + p[2] * keep;
  p[3] = a + p[3] * keep;
}

void Canvas::Fill(const Sdf::Shape& shape, const Color& color) {
  Fill(shape, [&color](float, float) { return color; });
}

void Canvas::Fill(const Sdf::Shape& shape, const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Shapes and paints are evaluated at pixel centres, so pixel 0 is asked about at 0.5.
      const float cx = static_cast<float>(x) + 0.5f;
      const float cy = static_cast<float>(y) + 0.5f;
      const float cover = Coverage(shape(cx, cy));
      if (cover <= 0.0f) {
        continue;
      }
      // The paint runs only for pixels the shape touches; a costly pattern is not evaluated
      // elsewhere.
      const Color c = paint(cx, cy);
      // Coverage thins the alpha, and the colour is multiplied by the thinned value to stay
      // premultiplied.
      const float a = c.a * cover;
      Blend(x, y, c.r * a, c.g * a, c.b * a, a);
    }
  }
}

void Canvas::FillAll(const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color c = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      Blend(x, y, c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    }
  }
}

void Canvas::Sample(float x, float y, float out[4]) const {
  // Bilinear on premultiplied values; outside the picture counts as transparent.
  const float fx = x - 0.5f;
  // Pixel n has its centre at n + 0.5. A coordinate of 2.5 thus reads pixel 2 alone, and 3.0 reads
  // pixels 2 and 3 in equal parts.
  const float fy = y - 0.5f;
  // Floor, not a plain cast: at x = 0.25, fx is -0.25 and must give pixel -1 with tx = 0.75. A
  // cast would give 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  out[0] = out[1] = out[2] = out[3] = 0.0f;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int px = x0 + i;
      const int py = y0 + j;
      // A neighbour outside adds nothing while the other weights stay as they are, so the
      // picture's border fades out.
      if (px < 0 || py < 0 || px >= width_ || py >= height_) {
        continue;
      }
      const float w = (i == 0 ? 1.0f - tx : tx) * (j == 0 ? 1.0f - ty : ty);
      const float* p = &pixels_[(static_cast<std::size_t>(py) * width_ + px) * 4];
      for (int k = 0; k < 4; ++k) {
        out[k] += p[k] * w;
      }
    }
  }
}

void Canvas::Draw(const Canvas& src, float left, float top, float width, float height,
                  const Color& tint) {
  // An empty source or box draws nothing; this also keeps the divisions by width and height below
  // away from zero.
  if (src.width_ == 0 || src.height_ == 0 || width <= 0.0f || height <= 0.0f) {
    return;
  }
  if (width == static_cast<float>(src.width_) && height == static_cast<float>(src.height_) &&
      left == std::floor(left) && top == std::floor(top)) {
    // Same size on whole pixels: every pixel maps to one source pixel, no filtering needed.
    const int ox = static_cast<int>(left);
    const int oy = static_cast<int>(top);
    for (int y = std::max(0, oy); y < std::min(height_, oy + src.height_); ++y) {
      for (int x = std::max(0, ox); x < std::min(width_, ox + src.width_); ++x) {
        const float* p = &src.pixels_[(static_cast<std::size_t>(y - oy) * src.width_ + (x - ox)) * 4];
        const float a = p[3] * tint.a;
        if (a > 0.0f) {
          // The source is premultiplied, so the tint's alpha has to scale the colour as well as
          // the alpha.
          Blend(x, y, p[0] * tint.r * tint.a, p[1] * tint.g * tint.a, p[2] * tint.b * tint.a, a);
        }
      }
    }
    return;
  }
  const float scaleX = static_cast<float>(src.width_) / width;
  const float scaleY = static_cast<float>(src.height_) / height;
  // About one sample per source pixel in each direction, at most 8. Shrinking 300 pixels to 100
  // gives a scale of 3 and so 3 x 3 samples of weight 1/9; enlarging takes a single sample.
  const int samplesX = std::clamp(static_cast<int>(std::ceil(scaleX)), 1, 8);
  const int samplesY = std::clamp(static_cast<int>(std::ceil(scaleY)), 1, 8);
  const float weight = 1.0f / static_cast<float>(samplesX * samplesY);
  // The range takes in each pixel the box touches, even partly, clipped to this picture.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(left + width)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(top + height)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
      for (int j = 0; j < samplesY; ++j) {
        for (int i = 0; i < samplesX; ++i) {
          const float dx = static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / samplesX;
          const float dy = static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / samplesY;
          const float u = (dx - left) / width;
          const float v = (dy - top) / height;
          // A sample outside the box is dropped but the weight is not raised to make up for it.
          // With several samples, a pixel half inside the box therefore gets about half the alpha,
          // a soft edge.
          if (u < 0.0f || v < 0.0f || u >= 1.0f || v >= 1.0f) {
            continue;
          }
          float s[4];
          src.Sample(u * static_cast<float>(src.width_), v * static_cast<float>(src.height_), s);
          for (int k = 0; k < 4; ++k) {
            sum[k] += s[k] * weight;
          }
        }
      }
      const float a = sum[3] * tint.a;
      if (a <= 0.0f) {
        continue;
      }
      Blend(x, y, sum[0] * tint.r * tint.a, sum[1] * tint.g * tint.a, sum[2] * tint.b * tint.a, a);
    }
  }
}

// Transparent source pixels overwrite as well, so the target region becomes an exact copy. Parts
// beyond this picture are cut off.
void Canvas::Copy(const Canvas& src, int x, int y) {
  for (int row = 0; row < src.height_; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height_) {
      continue;
    }
    for (int col = 0; col < src.width_; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= width_) {
        continue;
      }
      const float* s = &src.pixels_[(static_cast<std::size_t>(row) * src.width_ + col) * 4];
      float* d = &pixels_[(static_cast<std::size_t>(ty) * width_ + tx) * 4];
      std::copy(s, s + 4, d);
    }
  }
}

// Stretches to exactly the given size without keeping proportions. An unchanged size takes Draw's
// unfiltered path.
Canvas Canvas::Resized(int width, int height) const {
  Canvas out(width, height);
  out.Draw(*this, 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
  return out;
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  std::vector<float> straight(count * 3, 0.0f);
  std::vector<std::uint8_t> known(count, 0);
  std::vector<std::uint8_t> bytes(count * 4, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const float a = pixels_[i * 4 + 3];
    bytes[i * 4 + 3] = ToByte(a);
    // Tested on the rounded byte: an alpha too small to survive rounding counts as transparent,
    // and its colour is taken from the neighbours instead.
    if (bytes[i * 4 + 3] != 0) {
      for (int k = 0; k < 3; ++k) {
        straight[i * 3 + k] = pixels_[i * 4 + k] / a;
      }
      known[i] = 1;
    }
  }
  // Two passes of bleeding reach the two-pixel gutter between packed sprites.
  for (int pass = 0; pass < 2; ++pass) {
    // Pixels filled in this pass are marked in a separate copy and serve as sources only in the
    // next one. Marking them in known at once would drag colours along the scan direction; this
    // way each pass grows the edge by exactly one pixel.
    std::vector<std::uint8_t> next = known;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
        if (known[i]) {
          continue;
        }
        float sum[3] = {0.0f, 0.0f, 0.0f};
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) {
              continue;
            }
            const std::size_t j = static_cast<std::size_t>(ny) * width_ + nx;
            if (!known[j]) {
              continue;
            }
            for (int k = 0; k < 3; ++k) {
              sum[k] += straight[j * 3 + k];
            }
            ++n;
          }
        }
        // The new colour is the plain average of the known neighbours, diagonals included. Alpha
        // stays 0, so the bled pixel remains invisible, and pixels more than two steps from a
        // visible one keep black.
        if (n > 0) {
          for (int k = 0; k < 3; ++k) {
            straight[i * 3 + k] = sum[k] / static_cast<float>(n);
          }
          next[i] = 1;
        }
      }
    }
    known = std::move(next);
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (int k = 0; k < 3; ++k) {
      bytes[i * 4 + k] = ToByte(straight[i * 3 + k]);
    }
  }
  return bytes;
}

std::vector<std::uint8_t> Canvas::ToRgb8() const {
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  std::vector<std::uint8_t> bytes(count * 3, 0);
  for (std::size_t i = 0; i < count; ++i) {
    // An opaque picture: whatever shows through is composed over black.
    for (int k = 0; k < 3; ++k) {
      // Premultiplied colour already is the colour over black: white at half alpha is stored as
      // 0.5 and becomes 128.
      bytes[i * 3 + k] = ToByte(pixels_[i * 4 + k]);
    }
  }
  return bytes;
}
