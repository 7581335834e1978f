#pragma once

#include "AtlasBuilder.h"

// Draws the effect sprites into the atlas "Effect":
//   eff_coin       a gold coin, face on, for the coin flights
//   eff_heart      a red heart, for the heart flights
//   eff_star       a gold star with a warm halo, for the star flights and the win burst
//   eff_sparkle    a four-pointed golden glint, for the win burst between the stars
//   eff_glow       a soft round white glow (tinted by the image colour)
class EffectPainter {
 public:
  void Paint(AtlasBuilder& atlas);
};
