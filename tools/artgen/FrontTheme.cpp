/*
 * Builds the list of card-front themes afresh on each call, each starting from the struct's
 * defaults and overriding what sets it apart.
 */
#include "FrontTheme.h"

std::vector<FrontTheme> FrontTheme::All() {
  FrontTheme classic;
  classic.name = "Classic";
  classic.face = Color::Hex(0xFFFFFF);
  classic.edge = Color::Hex(0xA0A4A8);
  classic.red = Color::Hex(0xD32F2F);
  classic.black = Color::Hex(0x1E1E1E);
  classic.boldRank = true;
  classic.rankCap = 22.0f;
  classic.court = Court::Outline;
  classic.gold = Color::Hex(0xE2A81E);

  FrontTheme bold;
  bold.name = "Bold";
  bold.face = Color::Hex(0xFFFFFF);
  bold.edge = Color::Hex(0x5B6B7A);
  bold.edgeWidth = 2.5f;
  bold.red = Color::Hex(0xE8262B);
  bold.black = Color::Hex(0x111827);
  bold.boldRank = true;
  bold.rankCap = 22.0f;
  bold.court = Court::Filled;
  bold.gold = Color::Hex(0xFFC83D);

  FrontTheme ivory;
  ivory.name = "Ivory";
  ivory.face = Color::Hex(0xFFFCF3);
  ivory.edge = Color::Hex(0xBFAE84);
  // Ivory alone turns on the inner frame and uses the framed court style, so it alone sets frame
  // and accent; the other two themes leave those colours at the default opaque black.
  ivory.innerFrame = true;
  ivory.frame = Color::Hex(0xE4D6AE);
  ivory.red = Color::Hex(0xA81E22);
  ivory.black = Color::Hex(0x2A2622);
  ivory.boldRank = false;
  ivory.rankCap = 22.0f;
  ivory.court = Court::Framed;
  ivory.accent = Color::Hex(0xB48A2C);
  ivory.gold = Color::Hex(0xC99A2E);

  return {classic, bold, ivory};
}
