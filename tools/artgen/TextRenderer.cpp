/*
 * Turns text into white glyph images through SDL_ttf and scales them into a canvas. Draw takes the
 * scale from a cached picture of the letter H, renders the requested text in the same style, and
 * places it by comparing the two. Fonts and H pictures are made on first use and kept per weight,
 * while the text itself is rendered anew on each call. Failures to open or render are thrown as
 * std::runtime_error.
 */
#include "TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Large enough that scaling down always has detail to average.
constexpr int kRenderPointSize = 160;

}  // namespace

TextRenderer::TextRenderer(std::string fontPath) : fontPath_(std::move(fontPath)) {
  // The check lets several renderers share one started library.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    throw std::runtime_error(std::string("font library did not start: ") + TTF_GetError());
  }
  // Opened at once so that a missing font fails before anything is drawn.
  Font(false);
}

TextRenderer::~TextRenderer() {
  for (auto& entry : fonts_) {
    TTF_CloseFont(entry.second);
  }
}

// Returns a font that fonts_ owns until the destructor closes it; callers must not close it. Each
// weight is a separate handle, because the style is set on the handle itself.
TTF_Font* TextRenderer::Font(bool bold) {
  auto found = fonts_.find(bold);
  if (found != fonts_.end()) {
    return found->second;
  }
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), kRenderPointSize);
  if (font == nullptr) {
    throw std::runtime_error("cannot open font " + fontPath_ + ": " + TTF_GetError());
  }
  TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  fonts_[bold] = font;
  return font;
}

TextRenderer::Glyphs TextRenderer::Render(const std::string& text, bool bold) {
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(Font(bold), text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) {
    throw std::runtime_error("cannot render \"" + text + "\": " + TTF_GetError());
  }
  // RGBA32 puts alpha in the fourth byte on every byte order, which alphaAt relies on. The first
  // surface is freed before the null check so that a failed conversion does not leak it.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) {
    throw std::runtime_error("cannot convert the letters of \"" + text + "\"");
  }
  const auto alphaAt = [surface](int x, int y) {
    // Rows are stepped by pitch, as SDL may pad them beyond four bytes per pixel.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return row[x * 4 + 3];
  };
  int minX = surface->w;
  int minY = surface->h;
  int maxX = -1;
  int maxY = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  // No inked pixel was found, as with a text of spaces; cropping would give a canvas of no valid
  // size.
  if (maxX < 0) {
    SDL_FreeSurface(surface);
    throw std::runtime_error("the font has no letters for \"" + text + "\"");
  }
  Glyphs glyphs{Canvas(maxX - minX + 1, maxY - minY + 1), minY};
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      glyphs.image.SetPixel(x - minX, y - minY,
                            Color::White(static_cast<float>(alphaAt(x, y)) / 255.0f));
    }
  }
  SDL_FreeSurface(surface);
  return glyphs;
}

// The returned reference stays valid while other entries are added, since std::map does not move
// its elements.
const TextRenderer::Glyphs& TextRenderer::CapReference(bool bold) {
  auto found = capReference_.find(bold);
  if (found == capReference_.end()) {
    // "H" spans exactly cap top to baseline, which fixes the scale and the line for every text.
    found = capReference_.emplace(bold, Render("H", bold)).first;
  }
  return found->second;
}

void TextRenderer::Draw(Canvas& target, const std::string& text, float cx, float cy,
                        float capHeight, float maxWidth, const Color& color, bool bold,
                        Align align) {
  const Glyphs& reference = CapReference(bold);
  const Glyphs glyphs = Render(text, bold);
  const float scale = capHeight / static_cast<float>(reference.image.Height());
  // Only the width is squeezed to maxWidth; the height keeps its scale, so a narrowed text still
  // matches its neighbours.
  const float width = std::min(maxWidth, static_cast<float>(glyphs.image.Width()) * scale);
  const float height = static_cast<float>(glyphs.image.Height()) * scale;
  const float top =
      align == Align::Ink
          ? cy - height * 0.5f
          : cy - capHeight * 0.5f + static_cast<float>(glyphs.top - reference.top) * scale;
  target.Draw(glyphs.image, cx - width * 0.5f, top, width, height, color);
}
