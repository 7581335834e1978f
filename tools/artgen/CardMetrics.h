#pragma once

// Sizes in texture pixels of everything drawn for a card. A card is 144 x 200; the rank sign
// sits in the top-left corner and the small suit sign in the top-right one, both inside the
// top 80 pixels that a face-up card leaves visible under the next card of a column, and the
// large picture fills the lower part.
struct CardMetrics {
  static constexpr int Width = 144;
  static constexpr int Height = 200;
  static constexpr float Radius = 12.0f;

  static constexpr int RankX = 6, RankY = 8, RankW = 60, RankH = 56;
  static constexpr int SuitX = 100, SuitY = 12, SuitW = 36, SuitH = 36;
  static constexpr int MainX = 16, MainY = 80, MainW = 112, MainH = 112;

  // Suit signs and court pictures share one square size, so the large picture slot shows
  // either without distortion.
  static constexpr int PictureSize = 112;
};
