#pragma once

#include <string>
#include <vector>

#include "Color.h"

// The look of one card-front theme: what differs between face sets, everything else (sizes,
// suit shapes, layout) is shared.
struct FrontTheme {
  enum class Court { Outline, Filled, Framed };

  std::string name;
  Color face;
  Color edge;
  float edgeWidth = 2.0f;
  bool innerFrame = false;
  Color frame;
  Color red;
  Color black;
  bool boldRank = true;
  float rankCap = 22.0f;  // cap height of the rank sign in its 60 x 32 box
  Court court = Court::Outline;
  Color accent;  // court frame colour of the framed style
  Color gold;    // crowns, tiaras and feathers of the court figures

  static std::vector<FrontTheme> All();
};
