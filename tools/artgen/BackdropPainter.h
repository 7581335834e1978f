#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

// Full-screen table backdrops, 1080 x 1920 for portrait. Each is a radial gradient centred on
// the table with an even, faint pattern, so a centred crop to landscape looks the same:
//   backdrop_green (felt lattice), backdrop_blue (dots), backdrop_wine (soft stripes)
class BackdropPainter {
 public:
  static constexpr int Width = 1080;
  static constexpr int Height = 1920;

  struct Backdrop {
    std::string name;
    Canvas picture;
  };

  std::vector<Backdrop> Paint();
};
