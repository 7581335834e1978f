#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "Canvas.h"

// Collects named sprites and writes them as one texture with its index:
//   Atlas/<Name>.png and Atlas/<Name>.json =
//   {"texture":"<Name>.png","width":W,"height":H,
//    "sprites":{"<sprite>":{"x":X,"y":Y,"w":W,"h":H,"border":[left,top,right,bottom]}}}
// origin top-left, border the nine-slice insets (0s when the sprite is not sliced).
class AtlasBuilder {
 public:
  using Border = std::array<int, 4>;

  explicit AtlasBuilder(std::string name);

  const std::string& Name() const { return name_; }
  // A second sprite of the same name is a fault of the generator and throws.
  void Add(const std::string& spriteName, Canvas image, Border border = {0, 0, 0, 0});
  bool Has(const std::string& spriteName) const;
  const Canvas& Sprite(const std::string& spriteName) const;

  // Packs and writes both files under assetDir/Atlas; returns the texture for previews.
  Canvas Write(const std::filesystem::path& assetDir) const;

 private:
  struct Entry {
    Canvas image;
    Border border;
  };
  struct Placement {
    std::string name;
    int x = 0;
    int y = 0;
  };

  // Shelf packing at one texture width; returns the height used.
  int Pack(int width, std::vector<Placement>& placements) const;

  std::string name_;
  std::map<std::string, Entry> sprites_;
};
