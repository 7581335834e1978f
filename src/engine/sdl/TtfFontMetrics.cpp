/*
 * Measures the font at one reference size and scales the results linearly to the size asked for.
 */
#include "engine/sdl/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/sdl/TtfFont.h"

namespace Engine {

TtfFontMetrics::TtfFontMetrics(std::shared_ptr<TtfFont> font) : font_(std::move(font)) {
    // Without a font the header's default ratios stay in force.
    if (TTF_Font* f = font_ ? font_->AtSize(TtfFont::ReferenceSize) : nullptr) {
        const float ref = static_cast<float>(TtfFont::ReferenceSize);
        ascent_ = static_cast<float>(TTF_FontAscent(f)) / ref;
        // SDL_ttf reports the descent as negative: -24 at size 100 is kept as 0.24.
        descent_ = static_cast<float>(-TTF_FontDescent(f)) / ref;
        lineSkip_ = static_cast<float>(TTF_FontLineSkip(f)) / ref;
    }
}

float TtfFontMetrics::Width(std::string_view utf8, float size) const {
    TTF_Font* f = font_ ? font_->AtSize(TtfFont::ReferenceSize) : nullptr;
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    const std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    // A text 250 wide at size 100 is 50 wide at size 20.
    return static_cast<float>(w) * size / static_cast<float>(TtfFont::ReferenceSize);
}

}  // namespace Engine
