#pragma once

#include "Canvas.h"
#include "Color.h"
#include "Sdf.h"

// The bust of a jack, queen or king, drawn into a square box of a court picture and cut off by
// a clip shape, as a portrait is by its frame. Each rank has its own head-dress and shape
// (a feathered cap, a tiara over long hair, a pointed crown over a beard), so the three read
// apart at the table's card size; the suit sign sits on the chest and each suit's figures hold
// its own thing: a sceptre for hearts, an axe for diamonds, a mace for clubs, a sword for spades.
class CourtFigure {
 public:
  struct Inks {
    Color ink;    // the figure: robe, hair, beard, lines
    Color paper;  // what shows through cuts in the figure: the chest sign, the necklace
    Color skin;   // the face, the collar, a blade
    Color gold;   // crown, tiara, feather and what the figure holds
    Color line;   // edges of the light parts, eyes and mouth
  };

  static void Draw(Canvas& picture, int rank, int suit, float left, float top, float size,
                   const Sdf::Shape& clip, const Inks& inks);
};
