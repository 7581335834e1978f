/*
 * Paints the game's pictures, synthesizes its sounds and writes them all below one asset folder,
 * ending with an index. `Run` leaves backdrops and clips to two threads while atlases are painted
 * on the calling thread. Each thread fills its own list of paths, which `Run` reads only after
 * `get()` on that job. The icon atlas is begun first and written last, because it also collects
 * thumbnails of the card fronts and backdrops.
 */
#include "ArtGenerator.h"

#include <future>
#include <vector>

#include "AssetFile.h"
#include "AtlasBuilder.h"
#include "BackdropPainter.h"
#include "CardBackPainter.h"
#include "CardFrontPainter.h"
#include "ClipSynth.h"
#include "EffectPainter.h"
#include "FrontTheme.h"
#include "IconPainter.h"
#include "JsonText.h"
#include "SuitShapes.h"
#include "TablePainter.h"
#include "TextRenderer.h"
#include "UiPainter.h"
#include "WavFile.h"

ArtGenerator::ArtGenerator(std::filesystem::path assetDir, std::string fontPath)
    : assetDir_(std::move(assetDir)), fontPath_(std::move(fontPath)) {}

namespace {

// Carries a thumbnail from the backdrop thread to the calling thread, which alone touches the icon
// atlas.
struct Thumb {
  std::string name;
  Canvas picture;
};

// Backdrops and sounds use no font, so they are drawn beside the rest; each writes its own
// files, and the order of everything that lands in a shared index stays fixed.
std::vector<Thumb> WriteBackdrops(const std::filesystem::path& assetDir,
                                  std::vector<std::string>& paths) {
  std::vector<Thumb> thumbs;
  for (const BackdropPainter::Backdrop& backdrop : BackdropPainter().Paint()) {
    const std::string path = "Image/Backdrop/" + backdrop.name;
    // Written as opaque, so the file has three channels and no alpha.
    AssetFile::WritePng(assetDir / (path + ".png"), backdrop.picture, true);
    paths.push_back(path);
    thumbs.push_back({backdrop.name, IconPainter::BackdropThumb(backdrop.picture)});
  }
  return thumbs;
}

void WriteClips(const std::filesystem::path& assetDir, std::vector<std::string>& paths) {
  for (const ClipSynth::Clip& clip : ClipSynth().All()) {
    AssetFile::WriteBytes(assetDir / (clip.path + ".wav"),
                          WavFile::Encode(clip.samples, ClipSynth::SampleRate));
    paths.push_back(clip.path);
  }
}

}  // namespace

void ArtGenerator::Run() {
  std::vector<std::string> atlases;
  std::vector<std::string> faces;
  std::vector<std::string> backdrops;
  std::vector<std::string> clips;
  // Made before the jobs start, so no two threads race to create the same folder.
  for (const char* folder : {"Atlas", "CardFace", "Image/Backdrop", "Audio"}) {
    std::filesystem::create_directories(assetDir_ / folder);
  }
  // `std::async` copies its arguments, so the list needs `std::ref` to be filled in place. Should
  // something below throw, the future's destructor waits for the thread, and as the lists are
  // declared earlier they outlive it.
  std::future<std::vector<Thumb>> backdropJob =
      std::async(std::launch::async, WriteBackdrops, assetDir_, std::ref(backdrops));
  std::future<void> clipJob = std::async(std::launch::async, WriteClips, assetDir_, std::ref(clips));

  TextRenderer text(fontPath_);

  AtlasBuilder icons("Icon");
  IconPainter iconPainter(text);
  iconPainter.PaintItems(icons);

  CardFrontPainter frontPainter(text);
  for (const FrontTheme& theme : FrontTheme::All()) {
    AtlasBuilder atlas("CardFront_" + theme.name);
    // `Paint` fills the atlas and returns the text of the face file, so it must run before the
    // atlas is written or a sprite is taken from it.
    const std::string face = frontPainter.Paint(theme, atlas);
    atlas.Write(assetDir_);
    AssetFile::WriteBytes(assetDir_ / "CardFace" / (theme.name + ".json"), face);
    atlases.push_back(atlas.Name());
    // Index entries for faces, backdrops and clips are paths below the asset folder without their
    // extension.
    faces.push_back("CardFace/" + theme.name);
    // The king of spades shows the theme's court style, rank sign and a black suit at once.
    iconPainter.AddFrontThumb(icons, theme.name,
                              atlas.Sprite(CardFrontPainter::CardSprite(13, SuitShapes::Spades)));
  }

  AtlasBuilder backs("CardBack");
  CardBackPainter().Paint(backs);
  backs.Write(assetDir_);
  atlases.push_back(backs.Name());

  AtlasBuilder table("Table");
  TablePainter(text).Paint(table);
  table.Write(assetDir_);
  atlases.push_back(table.Name());

  AtlasBuilder ui("UI");
  UiPainter().Paint(ui);
  ui.Write(assetDir_);
  atlases.push_back(ui.Name());

  AtlasBuilder effects("Effect");
  EffectPainter().Paint(effects);
  effects.Write(assetDir_);
  atlases.push_back(effects.Name());

  // Waits for the backdrops and rethrows an error from their thread. Adding the thumbnails here,
  // after all the fronts, keeps their order in the atlas independent of thread timing.
  for (Thumb& thumb : backdropJob.get()) {
    iconPainter.AddBackdropThumb(icons, thumb.name, std::move(thumb.picture));
  }

  icons.Write(assetDir_);
  atlases.push_back(icons.Name());

  // Returns no value, but waits until `clips` is complete and rethrows a failure, so the index is
  // not written after a failed job.
  clipJob.get();

  const std::string index = "{\n\"atlases\":" + JsonText::QuotedList(atlases) +
                            ",\n\"cardFaces\":" + JsonText::QuotedList(faces) +
                            ",\n\"backdrops\":" + JsonText::QuotedList(backdrops) +
                            ",\n\"clips\":" + JsonText::QuotedList(clips) + "\n}\n";
  AssetFile::WriteBytes(assetDir_ / "ArtIndex.json", index);
}
