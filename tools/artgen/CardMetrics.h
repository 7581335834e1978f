#pragma once

// Sizes in texture pixels of everything drawn for a card. A card is 144 x 200; the rank sign
// sits in the top-left corner and the small suit sign in the top-right one, both inside the top
// VisibleStrip pixels, the least a face-up card shows under the next one of a column squeezed
// to fit the screen, and the large picture fills the lower part.
struct CardMetrics {
  static constexpr int Width = 144;
  static constexpr int Height = 200;
  static constexpr float Radius = 12.0f;

  // Six face-down and thirteen face-up cards in a column of a 21:9 landscape screen leave 38.
  static constexpr int VisibleStrip = 38;
  static constexpr int RankX = 6, RankY = 4, RankW = 60, RankH = 32;
  static constexpr int SuitX = 106, SuitY = 5, SuitW = 30, SuitH = 30;
  static_assert(RankY + RankH <= VisibleStrip && SuitY + SuitH <= VisibleStrip);
  static constexpr int MainX = 16, MainY = 80, MainW = 112, MainH = 112;

  // Suit signs and court pictures share one square size, so the large picture slot shows
  // either without distortion.
  static constexpr int PictureSize = 112;
};
