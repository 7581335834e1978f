#pragma once

#include <string>

#include "AtlasBuilder.h"
#include "FrontTheme.h"
#include "TextRenderer.h"

// Draws one card-front theme into its atlas "CardFront_<Theme>":
//   face                     the front background (white rounded card)
//   rank_1 .. rank_13        rank signs A, 2 .. 10, J, Q, K in white, tinted by the card colour
//   suit_0 .. suit_3         suit signs in their colours (hearts, diamonds, clubs, spades)
//   court_11_0 .. court_13_3 court pictures, court_<rank>_<suit>: the bust of a jack, queen or
//                            king in the suit's colour (see CourtFigure)
//   card_1 .. card_52        whole faces composed from the parts above, card_<suit*13+rank>
// and returns the theme's face set (CardFace/<Theme>.json, see ArtGenerator).
class CardFrontPainter {
 public:
  explicit CardFrontPainter(TextRenderer& text) : text_(text) {}

  std::string Paint(const FrontTheme& theme, AtlasBuilder& atlas);

  static std::string RankText(int rank);
  static std::string RankSprite(int rank);
  static std::string SuitSprite(int suit);
  static std::string CourtSprite(int rank, int suit);
  static std::string CardSprite(int rank, int suit);

 private:
  Canvas Face(const FrontTheme& theme);
  Canvas Rank(const FrontTheme& theme, int rank);
  Canvas Suit(const FrontTheme& theme, int suit);
  Canvas Court(const FrontTheme& theme, int rank, int suit);
  Canvas Compose(const FrontTheme& theme, const AtlasBuilder& atlas, int rank, int suit);

  TextRenderer& text_;
};
