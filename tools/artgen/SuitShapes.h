#pragma once

#include "Sdf.h"

// The four suit signs as shapes in a unit square (distances in units of its side). Suit
// indices follow the card ids: 0 hearts and 1 diamonds are the red suits, 2 clubs and
// 3 spades the black ones.
class SuitShapes {
 public:
  static constexpr int Hearts = 0;
  static constexpr int Diamonds = 1;
  static constexpr int Clubs = 2;
  static constexpr int Spades = 3;

  static Sdf::Shape Unit(int suit);
  // The suit sign filling the square box (left, top, size).
  static Sdf::Shape In(int suit, float left, float top, float size);
  static const char* Name(int suit);
};
