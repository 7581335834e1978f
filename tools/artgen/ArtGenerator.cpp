#include "ArtGenerator.h"

#include <map>
#include <vector>

#include "AssetFile.h"
#include "AtlasBuilder.h"
#include "BackdropPainter.h"
#include "CardBackPainter.h"
#include "CardFrontPainter.h"
#include "ClipSynth.h"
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

void ArtGenerator::Run() {
  TextRenderer text(fontPath_);
  std::vector<std::string> atlases;
  std::vector<std::string> faces;
  std::vector<std::string> backdrops;
  std::vector<std::string> clips;

  AtlasBuilder icons("Icon");
  IconPainter iconPainter(text);
  iconPainter.PaintItems(icons);

  CardFrontPainter frontPainter(text);
  for (const FrontTheme& theme : FrontTheme::All()) {
    AtlasBuilder atlas("CardFront_" + theme.name);
    const std::string face = frontPainter.Paint(theme, atlas);
    atlas.Write(assetDir_);
    AssetFile::WriteBytes(assetDir_ / "CardFace" / (theme.name + ".json"), face);
    atlases.push_back(atlas.Name());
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

  for (const BackdropPainter::Backdrop& backdrop : BackdropPainter().Paint()) {
    const std::string path = "Image/Backdrop/" + backdrop.name;
    AssetFile::WritePng(assetDir_ / (path + ".png"), backdrop.picture, true);
    backdrops.push_back(path);
    iconPainter.AddBackdropThumb(icons, backdrop.name, backdrop.picture);
  }

  icons.Write(assetDir_);
  atlases.push_back(icons.Name());

  for (const ClipSynth::Clip& clip : ClipSynth().All()) {
    AssetFile::WriteBytes(assetDir_ / (clip.path + ".wav"),
                          WavFile::Encode(clip.samples, ClipSynth::SampleRate));
    clips.push_back(clip.path);
  }

  const std::string index = "{\n\"atlases\":" + JsonText::QuotedList(atlases) +
                            ",\n\"cardFaces\":" + JsonText::QuotedList(faces) +
                            ",\n\"backdrops\":" + JsonText::QuotedList(backdrops) +
                            ",\n\"clips\":" + JsonText::QuotedList(clips) + "\n}\n";
  AssetFile::WriteBytes(assetDir_ / "ArtIndex.json", index);
}
