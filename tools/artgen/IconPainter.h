#pragma once

#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "TextRenderer.h"

// Draws the item icons into the atlas "Icon":
//   icon_coin, icon_magic, icon_shuffle, icon_noad   coins, magic wand, shuffle, remove-ads
//   ad_text                                          the "AD" badge on ad-rewarded buttons
//   icon_video                                       the watch-a-video mark of the wait tip
//   thumb_front_<Theme>                              a sample card of each card-front theme
//   thumb_<backdrop>                                 a small picture of each backdrop
class IconPainter {
 public:
  explicit IconPainter(TextRenderer& text) : text_(text) {}

  void PaintItems(AtlasBuilder& atlas);
  void AddFrontThumb(AtlasBuilder& atlas, const std::string& theme, const Canvas& sampleCard);
  // The thumbnail is made apart from adding it, so it can be made beside the atlas work.
  static Canvas BackdropThumb(const Canvas& backdrop);
  void AddBackdropThumb(AtlasBuilder& atlas, const std::string& backdrop, Canvas thumb);

 private:
  TextRenderer& text_;
};
