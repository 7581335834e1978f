/*
 * Opens a font file once per pixel size, on demand, and draws white text surfaces that the caller
 * must free.
 */
#include "engine/sdl/TtfFont.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<TtfFont> TtfFont::Open(const std::filesystem::path& file) {
    std::shared_ptr<TtfFont> font(new TtfFont(file));
    // Opening one size now shows early whether the file can be used.
    if (!font->AtSize(ReferenceSize)) {
        Log::Error("[SDL] Font cannot be opened: " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    return font;
}

TtfFont::~TtfFont() {
    for (auto& [size, f] : sizes_) TTF_CloseFont(f);
}

TTF_Font* TtfFont::AtSize(int pixels) {
    // A request for 0 shares the handle of size 1, and 900 that of 512.
    pixels = std::clamp(pixels, 1, MaxSize);
    if (auto it = sizes_.find(pixels); it != sizes_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.string().c_str(), pixels);
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    sizes_[pixels] = f;
    return f;
}

SDL_Surface* TtfFont::Render(std::string_view utf8, int pixels) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = AtSize(pixels);
    if (!f) return nullptr;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string text(utf8);
    return TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace Engine
