#pragma once

#include <string>
#include <vector>

#include "AtlasBuilder.h"

// Draws the card backs into the atlas "CardBack": back_blue (lattice), back_red (diamond
// grid with a star medallion) and back_green (dots with a club medallion), each a whole
// 144 x 200 card.
class CardBackPainter {
 public:
  static std::vector<std::string> Names();
  void Paint(AtlasBuilder& atlas);
};
