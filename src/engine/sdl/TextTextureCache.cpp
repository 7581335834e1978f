/*
 * Finds or draws the texture for a text at a pixel size. The map holds the entries and the list
 * the same keys by last use; each slot keeps its place in the list, so both must change together.
 */
#include "engine/sdl/TextTextureCache.h"

#include <SDL.h>

#include "engine/sdl/TtfFont.h"

namespace Engine {

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, std::shared_ptr<TtfFont> font, size_t capacity)
    : renderer_(renderer), font_(std::move(font)), capacity_(capacity < 1 ? 1 : capacity) {}

TextTextureCache::~TextTextureCache() { Clear(); }

void TextTextureCache::Clear() {
    for (auto& [key, slot] : map_)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    map_.clear();
    order_.clear();
}

const TextTextureCache::Entry& TextTextureCache::Get(std::string_view text, int pixels) {
    // The size ends at the first bar, so size 1 with "2|a" ("1|2|a") cannot meet size 12 with "a"
    // ("12|a").
    Key key = std::to_string(pixels) + '|';
    key.append(text);
    if (auto it = map_.find(key); it != map_.end()) {
        // Moving the node keeps the iterator in the slot valid.
        order_.splice(order_.begin(), order_, it->second.at);
        return it->second.entry;
    }
    if (!font_) return none_;
    SDL_Surface* surface = font_->Render(text, pixels);
    if (!surface) return none_;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (!e.texture) return none_;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    // Room is made only once the new texture exists, so a failed text evicts nothing.
    while (map_.size() >= capacity_) {
        auto last = map_.find(order_.back());
        if (last->second.entry.texture) SDL_DestroyTexture(last->second.entry.texture);
        map_.erase(last);
        order_.pop_back();
    }
    order_.push_front(key);
    auto [it, inserted] = map_.emplace(std::move(key), Slot{e, order_.begin()});
    return it->second.entry;
}

}  // namespace Engine
