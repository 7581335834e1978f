#pragma once

#include "AtlasBuilder.h"
#include "TextRenderer.h"

// Draws the pictures of the table places into the atlas "Table", all card-sized
// (144 x 200) so they sit exactly where a card would:
//   empty_column      an empty tableau column
//   empty_foundation  an empty foundation, marked with an A
//   stock_refresh     the empty stock while the waste may still be turned back
//   stock_lock        the empty stock once it may not
//   card_highlight    the outline laid over a card that is a hint or drop target (sliced)
class TablePainter {
 public:
  explicit TablePainter(TextRenderer& text) : text_(text) {}
  void Paint(AtlasBuilder& atlas);

 private:
  TextRenderer& text_;
};
