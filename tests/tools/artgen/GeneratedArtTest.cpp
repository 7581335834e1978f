/*
 * Checks the generated pictures, sounds and their JSON descriptions as they lie in the asset
 * folder. The fixture reads the index before each test, and the tests follow its names to atlas
 * files, face sets, backdrops and clips. Placement and size checks need only the JSON and the raw
 * PNG header, while the colour and shape checks decode the atlas texture through SDL and look at
 * pixels. The last test runs the art tool again into a temporary folder and compares its output
 * byte by byte with the assets.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MiniJson.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = KL_ASSET_DIR;

// A file that cannot be opened gives an empty string, not an error. The callers notice it through
// their own checks, such as a failed parse or a size that is too small.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Records a failure and returns a default value instead of stopping, since an ASSERT cannot be
// used in a function that returns a value. The test goes on, so callers still check what they look
// up.
JsonValue ReadJson(const fs::path& path) {
  const std::optional<JsonValue> value = MiniJson::Parse(ReadFile(path));
  if (!value) {
    ADD_FAILURE() << path << " is missing or does not parse";
    return JsonValue();
  }
  return *value;
}

// A null list, as from a key that is absent, gives an empty result, so the size checks of the
// callers report it.
std::vector<std::string> Strings(const JsonValue* list) {
  std::vector<std::string> out;
  if (list != nullptr) {
    for (const JsonValue& item : list->items) {
      out.push_back(item.text);
    }
  }
  return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Width and height from a PNG's header chunk; {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // 4 each for width and height. Those last two start at 16 and 20.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  // PNG stores numbers with the high byte first. The cast to unsigned char keeps bytes from 0x80
  // up from being sign-extended where char is signed. Bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
  const auto be32 = [&bytes](std::size_t at) {
    return static_cast<int>((static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
                            (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
                            (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
                            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])));
  };
  return {be32(16), be32(20)};
}

// Pixels in the atlas, counted from its top left corner; x + w and y + h lie just outside the
// sprite.
struct SpriteRect {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
};

// An unknown name gives a rectangle of size zero under that name, so a caller should check the
// width before relying on it. An entry that does exist must hold all four numbers.
SpriteRect RectOf(const JsonValue& atlas, const std::string& name) {
  SpriteRect rect{name};
  const JsonValue* sprites = atlas.Get("sprites");
  const JsonValue* sprite = sprites != nullptr ? sprites->Get(name) : nullptr;
  if (sprite == nullptr) {
    return rect;
  }
  rect.x = static_cast<int>(sprite->Get("x")->number);
  rect.y = static_cast<int>(sprite->Get("y")->number);
  rect.w = static_cast<int>(sprite->Get("w")->number);
  rect.h = static_cast<int>(sprite->Get("h")->number);
  return rect;
}

JsonValue Atlas(const std::string& name) {
  return ReadJson(kAssets / "Atlas" / (name + ".json"));
}

class GeneratedArt : public ::testing::Test {
 protected:
  // Runs before each test, so every test starts from freshly read lists. A loop over an empty list
  // would pass without checking anything, which is why tests assert a least size or count
  // somewhere.
  void SetUp() override {
    index_ = ReadJson(kAssets / "ArtIndex.json");
    atlases_ = Strings(index_.Get("atlases"));
    faces_ = Strings(index_.Get("cardFaces"));
    backdrops_ = Strings(index_.Get("backdrops"));
    clips_ = Strings(index_.Get("clips"));
  }

  JsonValue index_;
  std::vector<std::string> atlases_;
  std::vector<std::string> faces_;
  std::vector<std::string> backdrops_;
  std::vector<std::string> clips_;
};

// A straight-alpha RGBA copy of an atlas texture, for looking at the pixels of a sprite.
class Texture {
 public:
  explicit Texture(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded != nullptr) {
      // RGBA32 puts the bytes in the order R, G, B, A on any platform, which Pixel and its callers
      // rely on. If loading or converting fails, surface_ stays null and Loaded says so.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  // SDL accepts null here, so a texture that failed to load needs no special case.
  ~Texture() { SDL_FreeSurface(surface_); }
  // A copy would free the same surface a second time.
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  bool Loaded() const { return surface_ != nullptr; }

  // Rows are stepped by pitch because SDL may pad them beyond four bytes per pixel. Nothing is
  // checked here: the caller must have asked Loaded and stay inside the picture. The pointer is
  // good only as long as the Texture lives.
  const std::uint8_t* Pixel(int x, int y) const {
    return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }

  // Mean colour (0..255) of the clearly opaque pixels of a rectangle.
  std::array<double, 3> InkColour(const SpriteRect& r) const {
    std::array<double, 3> sum = {0, 0, 0};
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        const std::uint8_t* p = Pixel(x, y);
        // Leaves out the soft edges of a shape, whose pixels are only partly opaque.
        if (p[3] > 200) {
          for (int k = 0; k < 3; ++k) sum[k] += p[k];
          ++count;
        }
      }
    }
    // A mean of -1 cannot come from real pixels, so it marks a rectangle without ink; callers test
    // for it before judging the colour.
    for (double& v : sum) v = count > 0 ? v / count : -1.0;
    return sum;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// A front theme's face set with its atlas index and texture.
struct FaceArt {
  JsonValue face;
  JsonValue atlas;
  // Held by pointer because a Texture cannot be copied or moved, while FaceArt is returned by
  // value and taken apart by the tests.
  std::unique_ptr<Texture> texture;
};

// Takes a path relative to the asset folder without its extension. The face file names its atlas,
// and that one name leads to both the JSON and the PNG. The texture pointer is set even when the
// picture fails to load, so callers must ask Loaded.
FaceArt LoadFaceArt(const std::string& facePath) {
  FaceArt art;
  art.face = ReadJson(kAssets / (facePath + ".json"));
  const JsonValue* atlasName = art.face.Get("Atlas");
  const std::string name = atlasName != nullptr ? atlasName->text : "";
  art.atlas = Atlas(name);
  art.texture = std::make_unique<Texture>(kAssets / "Atlas" / (name + ".png"));
  return art;
}

// The sound clips every caller of the game plays by path.
const std::vector<std::string> kGameClips = {
    "Audio/Button_Tap", "Audio/Button_Decline", "Audio/Card_Found",   "Audio/Card_Touch",
    "Audio/Card_Miss",  "Audio/Game_Win",       "Audio/Game_Start_New", "Audio/Toggle_Off",
    "Audio/Toggle_On",  "Audio/Get_Star",       "Audio/Get_Coin",     "Audio/Award_Show"};

}  // namespace

TEST_F(GeneratedArt, IndexListsEveryKindOfAsset) {
  for (const char* atlas : {"UI", "Icon", "Table", "CardBack"}) {
    EXPECT_TRUE(Contains(atlases_, atlas)) << atlas;
  }
  EXPECT_GE(faces_.size(), 3u);
  EXPECT_GE(backdrops_.size(), 3u);
  for (const std::string& clip : kGameClips) {
    EXPECT_TRUE(Contains(clips_, clip)) << clip;
  }
  EXPECT_TRUE(Contains(clips_, "Audio/Music_Main"));
}

TEST_F(GeneratedArt, EverySpriteLiesInsideItsTextureWithoutOverlap) {
  ASSERT_FALSE(atlases_.empty());
  for (const std::string& name : atlases_) {
    SCOPED_TRACE(name);
    const JsonValue atlas = Atlas(name);
    ASSERT_TRUE(atlas.IsObject());
    ASSERT_NE(atlas.Get("texture"), nullptr);
    EXPECT_EQ(atlas.Get("texture")->text, name + ".png");
    const int width = static_cast<int>(atlas.Get("width")->number);
    const int height = static_cast<int>(atlas.Get("height")->number);
    // The size written in the JSON must be that of the actual picture, since the rectangles below
    // are checked against the JSON's numbers.
    EXPECT_EQ(PngSize(kAssets / "Atlas" / (name + ".png")), std::make_pair(width, height));

    const JsonValue* sprites = atlas.Get("sprites");
    ASSERT_TRUE(sprites != nullptr && sprites->IsObject());
    ASSERT_FALSE(sprites->keys.empty());
    // The set drops repeats, so its size falls below the list's when a name occurs twice.
    EXPECT_EQ(std::set<std::string>(sprites->keys.begin(), sprites->keys.end()).size(),
              sprites->keys.size())
        << "a sprite name appears twice";
    std::vector<SpriteRect> rects;
    for (const std::string& sprite : sprites->keys) {
      SCOPED_TRACE(sprite);
      const SpriteRect r = RectOf(atlas, sprite);
      EXPECT_GT(r.w, 0);
      EXPECT_GT(r.h, 0);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      // A sprite may end flush with the texture: x 100 and width 50 fit a texture 150 wide.
      EXPECT_LE(r.x + r.w, width);
      EXPECT_LE(r.y + r.h, height);
      const JsonValue* border = sprites->Get(sprite)->Get("border");
      ASSERT_TRUE(border != nullptr && border->IsArray());
      ASSERT_EQ(border->items.size(), 4u);
      for (const JsonValue& inset : border->items) {
        EXPECT_GE(inset.number, 0);
      }
      // Insets 0 and 2 are taken from the width, 1 and 3 from the height. Opposite insets may meet
      // but not cross: 20 and 20 fit a width of 40, 21 and 20 do not.
      EXPECT_LE(border->items[0].number + border->items[2].number, r.w);
      EXPECT_LE(border->items[1].number + border->items[3].number, r.h);
      rects.push_back(r);
    }
    // Visits each pair once, as j starts just after i.
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const SpriteRect& a = rects[i];
        const SpriteRect& b = rects[j];
        // Two rectangles are apart when one ends at or before the other's start on either axis.
        // Touching is allowed: x 0 with width 10 beside x 10 passes.
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
      }
    }
  }
}

// Looks only for the names; the sprites' places are checked by the test over all atlases.
TEST_F(GeneratedArt, SpritesTheGameNamesExist) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> wanted = {
      {"UI", {"frame_rect_white", "frame_round_white", "icon_box_1_open", "icon_box_1_close",
              "panel", "btn_green", "toggle_on", "toggle_off", "slider_track", "slider_fill",
              "slider_knob", "dot", "star_gold", "medal_gold", "red_point"}},
      {"Table", {"stock_refresh", "stock_lock", "empty_foundation", "empty_column",
                 "card_highlight"}},
      {"Icon", {"icon_coin", "icon_magic", "icon_shuffle", "icon_noad", "ad_text"}},
  };
  for (const auto& [atlasName, sprites] : wanted) {
    const JsonValue atlas = Atlas(atlasName);
    const JsonValue* all = atlas.Get("sprites");
    ASSERT_NE(all, nullptr) << atlasName;
    for (const std::string& sprite : sprites) {
      EXPECT_NE(all->Get(sprite), nullptr) << atlasName << "/" << sprite;
    }
  }
  // Card backs are counted, not named, so they can be renamed without touching this test.
  const JsonValue backs = Atlas("CardBack");
  ASSERT_NE(backs.Get("sprites"), nullptr);
  EXPECT_GE(backs.Get("sprites")->keys.size(), 3u);
}

TEST_F(GeneratedArt, EachFrontThemeHasItsWholeFaceSet) {
  ASSERT_GE(faces_.size(), 3u);
  std::set<std::string> themes;
  for (const std::string& facePath : faces_) {
    SCOPED_TRACE(facePath);
    const JsonValue face = ReadJson(kAssets / (facePath + ".json"));
    ASSERT_TRUE(face.IsObject());
    ASSERT_NE(face.Get("Theme"), nullptr);
    themes.insert(face.Get("Theme")->text);
    // The path in the index must be built from the theme's name, so that one can be derived from
    // the other.
    EXPECT_EQ(facePath, "CardFace/" + face.Get("Theme")->text);
    ASSERT_NE(face.Get("Atlas"), nullptr);
    const std::string atlasName = face.Get("Atlas")->text;
    ASSERT_TRUE(Contains(atlases_, atlasName)) << atlasName;
    const JsonValue atlas = Atlas(atlasName);
    const JsonValue* sprites = atlas.Get("sprites");
    ASSERT_NE(sprites, nullptr);

    // Thirteen ranks, four suits, three courts in four suits make 12, and 13 * 4 whole cards make
    // 52.
    const std::vector<std::pair<const char*, std::size_t>> lists = {
        {"Nums", 13}, {"Suits", 4}, {"JQKs", 12}, {"Cards", 52}};
    for (const auto& [key, count] : lists) {
      const std::vector<std::string> names = Strings(face.Get(key));
      EXPECT_EQ(names.size(), count) << key;
      EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << key;
      for (const std::string& name : names) {
        EXPECT_NE(sprites->Get(name), nullptr) << key << " names missing sprite " << name;
      }
    }
    ASSERT_NE(face.Get("Face"), nullptr);
    const SpriteRect card = RectOf(atlas, face.Get("Face")->text);
    // Catches a face sprite missing from the atlas, whose width would be 0; the size comparisons
    // below would otherwise be made against an empty rectangle.
    ASSERT_GT(card.w, 0);
    for (const std::string& name : Strings(face.Get("Cards"))) {
      const SpriteRect r = RectOf(atlas, name);
      EXPECT_EQ(std::make_pair(r.w, r.h), std::make_pair(card.w, card.h)) << name;
    }
    // One slot shows either a suit sign or a court picture, so they must share a size.
    const SpriteRect suit = RectOf(atlas, Strings(face.Get("Suits")).front());
    for (const std::string& name : Strings(face.Get("JQKs"))) {
      const SpriteRect r = RectOf(atlas, name);
      EXPECT_EQ(std::make_pair(r.w, r.h), std::make_pair(suit.w, suit.h)) << name;
    }
    for (const char* colour : {"Red", "Black"}) {
      ASSERT_NE(face.Get(colour), nullptr) << colour;
      const std::string hex = face.Get(colour)->text;
      // The search starts at index 1 to skip the '#'. "#1A2B3C" passes, while "#12G456" fails at
      // the G.
      EXPECT_TRUE(hex.size() == 7 && hex[0] == '#' &&
                  hex.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos)
          << colour << " " << hex;
    }
    const JsonValue* layout = face.Get("Layout");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->Get("Width")->number, card.w);
    EXPECT_EQ(layout->Get("Height")->number, card.h);
    for (const char* slot : {"Rank", "Suit", "Main"}) {
      // Each slot is x, y, width and height in the pixels of the face sprite, and must lie wholly
      // on the card.
      const JsonValue* r = layout->Get(slot);
      ASSERT_TRUE(r != nullptr && r->items.size() == 4) << slot;
      EXPECT_GE(r->items[0].number, 0) << slot;
      EXPECT_GE(r->items[1].number, 0) << slot;
      EXPECT_LE(r->items[0].number + r->items[2].number, card.w) << slot;
      EXPECT_LE(r->items[1].number + r->items[3].number, card.h) << slot;
    }
  }
  // Equal themes fall together in the set, so it ends up smaller than the list of faces.
  EXPECT_EQ(themes.size(), faces_.size()) << "two face sets share a theme name";
}

TEST_F(GeneratedArt, SuitsZeroAndOneAreRedAndTwoAndThreeDark) {
  // Zero starts no SDL subsystem, so the test needs neither display nor sound device.
  ASSERT_EQ(SDL_Init(0), 0);
  for (const std::string& facePath : faces_) {
    SCOPED_TRACE(facePath);
    // The names bind to FaceArt's members by position, so reordering those members would swap them
    // here. The image must outlive the texture reference taken from it.
    const auto [face, atlas, image] = LoadFaceArt(facePath);
    const Texture& texture = *image;
    ASSERT_TRUE(texture.Loaded());
    const std::vector<std::string> suits = Strings(face.Get("Suits"));
    ASSERT_EQ(suits.size(), 4u);
    for (int suit = 0; suit < 4; ++suit) {
      const std::array<double, 3> ink = texture.InkColour(RectOf(atlas, suits[suit]));
      ASSERT_GE(ink[0], 0.0) << "suit " << suit << " has no ink";
      if (suit <= 1) {
        // A mean of (200, 30, 40) counts as red: over 120 and more than 60 above both other
        // channels. A dark suit must average below 80 per channel, so (30, 30, 35), summing to 95,
        // passes.
        EXPECT_GT(ink[0], 120.0) << "suit " << suit;
        EXPECT_GT(ink[0], ink[1] + 60.0) << "suit " << suit;
        EXPECT_GT(ink[0], ink[2] + 60.0) << "suit " << suit;
      } else {
        EXPECT_LT(ink[0] + ink[1] + ink[2], 3 * 80.0) << "suit " << suit;
      }
    }
    // The face is a rounded card: clear at the very corner, opaque in the middle.
    const SpriteRect card = RectOf(atlas, face.Get("Face")->text);
    // Pixel's fourth byte is the opacity. The middle must also be light, judged by its red channel
    // alone.
    EXPECT_EQ(texture.Pixel(card.x, card.y)[3], 0);
    EXPECT_EQ(texture.Pixel(card.x + card.w / 2, card.y + card.h / 2)[3], 255);
    EXPECT_GT(texture.Pixel(card.x + card.w / 2, card.y + card.h / 2)[0], 240);
  }
}

// A rank sign is drawn into a box of its own: the tails of J and Q must hang inside it, not be
// cut off by its lower edge, or the sign reads as I and O.
TEST_F(GeneratedArt, RankSignsKeepTheTailsOfJAndQInsideTheirBox) {
  ASSERT_EQ(SDL_Init(0), 0);
  for (const std::string& facePath : faces_) {
    SCOPED_TRACE(facePath);
    const auto [face, atlas, image] = LoadFaceArt(facePath);
    const Texture& texture = *image;
    ASSERT_TRUE(texture.Loaded());
    const std::vector<std::string> nums = Strings(face.Get("Nums"));
    ASSERT_EQ(nums.size(), 13u);
    // The first and last inked rows of each rank sign, from the top of its box.
    std::array<std::pair<int, int>, 13> rows{};
    for (int rank = 1; rank <= 13; ++rank) {
      const SpriteRect r = RectOf(atlas, nums[rank - 1]);
      // Row numbers count from the top of the box; -1 means that no inked row has been found yet.
      int first = -1, last = -1;
      for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
          // A lower bar than InkColour's 200, so the soft edge of a sign counts as part of it. One
          // inked pixel settles the row: first keeps the earliest such row and last is overwritten
          // by each later one.
          if (texture.Pixel(r.x + x, r.y + y)[3] > 60) {
            if (first < 0) first = y;
            last = y;
            break;
          }
        }
      }
      ASSERT_GE(first, 0) << "rank " << rank << " has no ink";
      EXPECT_GT(first, 0) << "rank " << rank << " touches the top of its box";
      // Demands at least one clear row below the sign: in a box 40 high the last inked row may be
      // 38 at most.
      EXPECT_LT(last, r.h - 1) << "rank " << rank << " runs into the bottom of its box";
      rows[rank - 1] = {first, last};
    }
    // Index 12 is the king, whose foot marks the line the signs stand on; 10 and 11 are J and Q.
    // With the king ending in row 30, both must reach row 32 or lower. The rows are relative to
    // each box, so this holds only while all signs share one line within their boxes.
    const int kingFoot = rows[12].second;
    EXPECT_GE(rows[10].second, kingFoot + 2) << "the J shows no tail below the line";
    EXPECT_GE(rows[11].second, kingFoot + 2) << "the Q shows no tail below the line";
  }
}

// Court pictures are figures, one per rank and suit: the jack, queen and king of a suit must
// differ in much of the picture, not only in a letter, and two suits' figures of one rank in
// more than the small chest sign; each is inked in its suit's colour.
TEST_F(GeneratedArt, CourtPicturesAreDistinctFiguresInTheirSuitsColour) {
  ASSERT_EQ(SDL_Init(0), 0);
  for (const std::string& facePath : faces_) {
    SCOPED_TRACE(facePath);
    const auto [face, atlas, image] = LoadFaceArt(facePath);
    const Texture& texture = *image;
    ASSERT_TRUE(texture.Loaded());
    const std::vector<std::string> courts = Strings(face.Get("JQKs"));
    // The lookup below computes (rank - 11) * 4 + suit, which runs from 0 to 2 * 4 + 3 = 11, so
    // all twelve names are needed.
    ASSERT_EQ(courts.size(), 12u);
    // JQKs lists court_<rank>_<suit> rank by rank.
    const auto rect = [&](int rank, int suit) { return RectOf(atlas, courts[(rank - 11) * 4 + suit]); };
    // The share of pixels whose premultiplied colour differs clearly between two pictures.
    const auto apart = [&](const SpriteRect& a, const SpriteRect& b) {
      int differing = 0;
      // Walks the first rectangle and reads the second at the same offsets, so both must be the
      // same size.
      for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
          const std::uint8_t* p = texture.Pixel(a.x + x, a.y + y);
          const std::uint8_t* q = texture.Pixel(b.x + x, b.y + y);
          int most = std::abs(p[3] - q[3]);
          // Weighting by opacity keeps the colour hidden under clear pixels from counting. Between
          // opaque reds of 200 and 100 the difference is 25500 / 255 = 100, over the limit of 48;
          // between two fully clear pixels it is 0.
          for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(p[k] * p[3] - q[k] * q[3]) / 255);
          if (most > 48) ++differing;
        }
      }
      return static_cast<double>(differing) / (a.w * a.h);
    };
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 11; rank <= 13; ++rank) {
        // Starts above rank so that each pair is compared once; the king has no partner left.
        for (int other = rank + 1; other <= 13; ++other) {
          EXPECT_GT(apart(rect(rank, suit), rect(other, suit)), 0.06)
              << "ranks " << rank << " and " << other << " of suit " << suit;
        }
        // The bar is lower here, 1.5 against 6 percent, because figures of one rank may share much
        // of their drawing.
        for (int second = suit + 1; second < 4; ++second) {
          EXPECT_GT(apart(rect(rank, suit), rect(rank, second)), 0.015)
              << "rank " << rank << " of suits " << suit << " and " << second;
        }
      }
    }
    for (int rank = 11; rank <= 13; ++rank) {
      for (int suit = 0; suit < 4; ++suit) {
        const SpriteRect r = rect(rank, suit);
        int red = 0, dark = 0;
        for (int y = 0; y < r.h; ++y) {
          for (int x = 0; x < r.w; ++x) {
            const std::uint8_t* p = texture.Pixel(r.x + x, r.y + y);
            if (p[3] < 200) continue;
            if (p[0] > 120 && p[0] > p[1] + 60 && p[0] > p[2] + 60) ++red;
            const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
            // The spread keeps strongly tinted shades out: (110, 20, 20) sums to only 150 but
            // spreads over 90, so it counts as neither dark nor red.
            if (p[0] + p[1] + p[2] < 240 && spread < 60) ++dark;
          }
        }
        const int area = r.w * r.h;
        const int inked = suit <= 1 ? red : dark;
        const int wrong = suit <= 1 ? dark : red;
        // The suit's own colour must cover more than a twentieth of the picture and the other less
        // than a hundredth. For 100 by 120 pixels that is over 600 and under 120.
        EXPECT_GT(inked, area / 20) << "rank " << rank << " suit " << suit << " lacks its colour";
        EXPECT_LT(wrong, area / 100) << "rank " << rank << " suit " << suit << " has the other colour";
      }
    }
  }
}

TEST_F(GeneratedArt, BackdropsFillAPortraitScreen) {
  ASSERT_GE(backdrops_.size(), 3u);
  for (const std::string& backdrop : backdrops_) {
    // The index gives the path without its extension. A missing or broken picture reads as 0 by 0
    // and fails here too.
    EXPECT_EQ(PngSize(kAssets / (backdrop + ".png")), std::make_pair(1080, 1920)) << backdrop;
  }
}

TEST_F(GeneratedArt, EveryClipIsAShortDistinctMonoWav) {
  std::set<std::string> seen;
  for (const std::string& clip : clips_) {
    SCOPED_TRACE(clip);
    const std::string wav = ReadFile(kAssets / (clip + ".wav"));
    // 44 bytes is the plain WAV header: 12 for RIFF, 24 for the format chunk and 8 for the data
    // chunk's head. The fixed offsets below hold only for this layout, which the chunk names
    // confirm.
    ASSERT_GE(wav.size(), 44u);
    // WAV stores the low byte first: 44 AC reads as 0xAC44, which is 44100.
    const auto u16 = [&wav](std::size_t at) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at])) |
             (static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 1])) << 8);
    };
    const auto u32 = [&u16](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
    // RIFF counts the bytes after its own name and size field, hence the 8 taken off.
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(wav.compare(8, 8, "WAVEfmt "), 0);
    EXPECT_EQ(u16(20), 1u) << "not PCM";
    EXPECT_EQ(u16(22), 1u) << "not mono";
    const std::uint32_t rate = u32(24);
    EXPECT_TRUE(rate == 44100 || rate == 22050) << rate;
    // One channel of 16-bit samples takes two bytes a sample, so 44100 samples a second need 88200
    // bytes.
    EXPECT_EQ(u32(28), rate * 2);
    EXPECT_EQ(u16(32), 2u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(wav.compare(36, 4, "data"), 0);
    const std::uint32_t dataBytes = u32(40);
    // The samples must fill the rest of the file, with no chunk after them. The length and the
    // peak below rely on this, so the test stops here if it fails.
    ASSERT_EQ(dataBytes, wav.size() - 44);
    // Two bytes make a sample: 88200 bytes at 44100 samples a second last one second.
    const double seconds = static_cast<double>(dataBytes) / 2.0 / rate;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // Music may run longer than the other clips.
    if (clip.rfind("Audio/Music", 0) == 0) {
      EXPECT_GE(seconds, 3.0);
      EXPECT_LE(seconds, 20.0);
    } else {
      EXPECT_GT(seconds, 0.03);
      EXPECT_LE(seconds, 2.0);
    }
    int peak = 0;
    for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
      // The cast to 16 bits brings back the sign, and widening to int before abs lets -32768
      // become 32768, which then fails the clipping check.
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(u16(at)))));
    }
    EXPECT_GT(peak, 3000) << "practically silent";
    EXPECT_LT(peak, 32767) << "clipped";
    // Compares the samples without the header; insert reports false when an earlier clip had the
    // same ones.
    EXPECT_TRUE(seen.insert(wav.substr(44)).second) << "same sound as another clip";
  }
}

TEST_F(GeneratedArt, SameInputWritesSameBytes) {
  // The process id keeps runs going on at the same time apart, and the folder is cleared first in
  // case an earlier run left one of that name.
  const fs::path again = fs::temp_directory_path() / ("artgen-again-" + std::to_string(::getpid()));
  fs::remove_all(again);
  // The quotes keep paths with spaces whole for the shell. Only normal output is dropped, so the
  // tool's error messages still appear.
  const std::string command = std::string("\"") + KL_ART_TOOL + "\" --out \"" + again.string() +
                              "\" --font \"" + KL_ART_FONT + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int files = 0;
  // Walks the new output, so an asset that the tool did not write this time is not noticed here.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(again)) {
    if (!entry.is_regular_file()) {
      continue;
    }
    ++files;
    const fs::path relative = fs::relative(entry.path(), again);
    EXPECT_EQ(relative.extension() == ".tmp", false) << "left a temporary file " << relative;
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(kAssets / relative))
        << relative << " differs from the build's copy";
  }
  fs::remove_all(again);
  // Without this count a tool that wrote nothing would pass, as the loop would have had nothing to
  // compare.
  EXPECT_GT(files, 20);
}
