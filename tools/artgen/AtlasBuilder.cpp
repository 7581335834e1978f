/*
 * Collects finished sprites in memory and turns them into one texture plus a JSON index that tells
 * where each sprite lies. Add checks a sprite before it is stored, and nothing reaches the disk
 * until Write. Write lets Pack lay the whole set out at several widths, keeps the cheapest layout,
 * copies the sprites into place and hands both files to AssetFile. Stored sprites can be read back
 * by name in between, so a painter can build new sprites out of earlier ones.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "AssetFile.h"
#include "JsonText.h"

namespace {

// Transparent gutter between sprites, so filtered sampling never reaches a neighbour.
constexpr int kGutter = 2;

// card_2 before card_10: numbers inside names compare by value.
bool NaturalLess(const std::string& a, const std::string& b) {
  // Both names are walked in step. Where each has a digit, the whole digit runs are compared as
  // text, so long numbers cannot overflow.
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const bool da = a[i] >= '0' && a[i] <= '9';
    const bool db = b[j] >= '0' && b[j] <= '9';
    if (da && db) {
      std::size_t ei = i;
      std::size_t ej = j;
      while (ei < a.size() && a[ei] >= '0' && a[ei] <= '9') ++ei;
      while (ej < b.size() && b[ej] >= '0' && b[ej] <= '9') ++ej;
      const std::string na = a.substr(i, ei - i);
      const std::string nb = b.substr(j, ej - j);
      // A longer run counts as the larger number: "2" against "10" is length 1 against 2, so
      // card_2 sorts first. Leading zeros count as length too, which puts "007" after "10".
      if (na.size() != nb.size()) {
        return na.size() < nb.size();
      }
      // For runs of equal length, text order is numeric order.
      if (na != nb) {
        return na < nb;
      }
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) {
        return a[i] < b[j];
      }
      ++i;
      ++j;
    }
  }
  // One name has run out, so the one with less left sorts first. Equal names give false, which
  // std::sort demands of its comparison.
  return a.size() - i < b.size() - j;
}

}  // namespace

AtlasBuilder::AtlasBuilder(std::string name) : name_(std::move(name)) {}

void AtlasBuilder::Add(const std::string& spriteName, Canvas image, Border border) {
  if (sprites_.count(spriteName) != 0) {
    throw std::runtime_error("sprite " + spriteName + " drawn twice in atlas " + name_);
  }
  if (image.Width() <= 0 || image.Height() <= 0) {
    throw std::runtime_error("sprite " + spriteName + " of atlas " + name_ + " is empty");
  }
  // Left plus right must fit the width and top plus bottom the height; a border of 20 on every
  // side needs at least 40 x 40 pixels.
  if (border[0] + border[2] > image.Width() || border[1] + border[3] > image.Height()) {
    throw std::runtime_error("slice border of " + spriteName + " is larger than the sprite");
  }
  sprites_.emplace(spriteName, Entry{std::move(image), border});
}

bool AtlasBuilder::Has(const std::string& spriteName) const {
  return sprites_.count(spriteName) != 0;
}

// The reference points into the map, whose nodes stay put on insertion, so it stays valid while
// more sprites are added.
const Canvas& AtlasBuilder::Sprite(const std::string& spriteName) const {
  auto found = sprites_.find(spriteName);
  if (found == sprites_.end()) {
    throw std::runtime_error("atlas " + name_ + " has no sprite " + spriteName);
  }
  return found->second.image;
}

int AtlasBuilder::Pack(int width, std::vector<Placement>& placements) const {
  // Pointers spare copying the pictures while sorting; they hold because packing does not change
  // the map.
  std::vector<const std::pair<const std::string, Entry>*> order;
  for (const auto& entry : sprites_) {
    order.push_back(&entry);
  }
  // Tallest first, then widest, then by name: a stable order gives the same texture every run.
  std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
    if (a->second.image.Height() != b->second.image.Height()) {
      return a->second.image.Height() > b->second.image.Height();
    }
    if (a->second.image.Width() != b->second.image.Width()) {
      return a->second.image.Width() > b->second.image.Width();
    }
    return NaturalLess(a->first, b->first);
  });
  placements.clear();
  int x = kGutter;
  int y = kGutter;
  int shelf = 0;
  for (const auto* entry : order) {
    const int w = entry->second.image.Width();
    const int h = entry->second.image.Height();
    // Too wide even for a shelf of its own, so this width is given up. At width 256 a sprite of
    // 252 still fits, one of 253 does not.
    if (w + 2 * kGutter > width) {
      return -1;
    }
    // The shelf is full, so the next one starts below its tallest sprite. With two 144 x 200
    // sprites at width 256, the second would need 148 + 144 + 2 = 294, so it moves to x = 2, y = 2
    // + 200 + 2 = 204.
    if (x + w + kGutter > width) {
      x = kGutter;
      y += shelf + kGutter;
      shelf = 0;
    }
    placements.push_back({entry->first, x, y});
    x += w + kGutter;
    shelf = std::max(shelf, h);
  }
  return y + shelf + kGutter;
}

Canvas AtlasBuilder::Write(const std::filesystem::path& assetDir) const {
  if (sprites_.empty()) {
    throw std::runtime_error("atlas " + name_ + " has no sprites");
  }
  // The narrowest power-of-two width whose texture area is smallest; widths stop at 4096,
  // the largest texture every renderer takes.
  int bestWidth = 0;
  int bestHeight = 0;
  std::vector<Placement> best;
  for (int width = 256; width <= 4096; width *= 2) {
    std::vector<Placement> placements;
    int height = Pack(width, placements);
    if (height < 0 || height > 4096) {
      continue;
    }
    // Rounds the height up to a multiple of 4, for example 406 to 408. As 4096 is itself such a
    // multiple, the limit checked above still holds.
    height = (height + 3) / 4 * 4;
    // The strict comparison lets the narrower width win a tie, since widths are tried in rising
    // order.
    if (bestWidth == 0 ||
        static_cast<long>(width) * height < static_cast<long>(bestWidth) * bestHeight) {
      bestWidth = width;
      bestHeight = height;
      best = std::move(placements);
    }
  }
  if (bestWidth == 0) {
    throw std::runtime_error("atlas " + name_ + " does not fit a 4096 texture");
  }

  Canvas texture(bestWidth, bestHeight);
  // Keyed by name so that the index lists sprites in plain string order, whatever order they were
  // packed in.
  std::map<std::string, Placement> byName;
  for (const Placement& placement : best) {
    texture.Copy(sprites_.at(placement.name).image, placement.x, placement.y);
    byName[placement.name] = placement;
  }

  std::string json = "{\"texture\":" + JsonText::Quote(name_ + ".png") +
                     ",\"width\":" + std::to_string(bestWidth) +
                     ",\"height\":" + std::to_string(bestHeight) + ",\"sprites\":{";
  bool first = true;
  for (const auto& [spriteName, placement] : byName) {
    const Entry& entry = sprites_.at(spriteName);
    json += first ? "\n" : ",\n";
    first = false;
    json += JsonText::Quote(spriteName) + ":{\"x\":" + std::to_string(placement.x) +
            ",\"y\":" + std::to_string(placement.y) +
            ",\"w\":" + std::to_string(entry.image.Width()) +
            ",\"h\":" + std::to_string(entry.image.Height()) + ",\"border\":" +
            JsonText::List({std::to_string(entry.border[0]), std::to_string(entry.border[1]),
                            std::to_string(entry.border[2]), std::to_string(entry.border[3])}) +
            "}";
  }
  json += "\n}}\n";

  AssetFile::WritePng(assetDir / "Atlas" / (name_ + ".png"), texture, false);
  AssetFile::WriteBytes(assetDir / "Atlas" / (name_ + ".json"), json);
  return texture;
}
