#pragma once

#include <map>
#include <string>

#include "Canvas.h"
#include "Color.h"

typedef struct _TTF_Font TTF_Font;

// Letters from the DejaVu font, rendered large once and scaled down to the size they are
// drawn at. Heights are cap heights on a common baseline, so a Q keeps its tail below the line
// and every rank sign stands on the same line as its neighbours.
class TextRenderer {
 public:
  explicit TextRenderer(std::string fontPath);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  enum class Align {
    Caps,  // the caps are centred on the point; tails hang below (rank signs in a row)
    Ink,   // whatever is inked is centred on the point (a single large letter)
  };

  // Draws the text scaled to cap height `capHeight` and centred on (cx, cy); a text wider than
  // maxWidth is narrowed to it (the "10" of a rank sign).
  void Draw(Canvas& target, const std::string& text, float cx, float cy, float capHeight,
            float maxWidth, const Color& color, bool bold, Align align = Align::Caps);

 private:
  struct Glyphs {
    Canvas image;  // white, cropped to the inked pixels
    int top = 0;   // first inked row in the font's line box
  };

  TTF_Font* Font(bool bold);
  Glyphs Render(const std::string& text, bool bold);
  const Glyphs& CapReference(bool bold);

  std::string fontPath_;
  std::map<bool, TTF_Font*> fonts_;
  std::map<bool, Glyphs> capReference_;
};
