#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class TtfFont;

// Texts drawn once and kept as textures, the least recently used dropped beyond a limit, so a
// label that does not change costs one texture copy a frame.
class TextTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, std::shared_ptr<TtfFont> font, size_t capacity = 1024);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // Null texture when the text cannot be drawn.
    const Entry& Get(std::string_view text, int pixels);
    size_t Size() const { return map_.size(); }
    void Clear();

private:
    using Key = std::string;
    SDL_Renderer* renderer_;
    std::shared_ptr<TtfFont> font_;
    size_t capacity_;
    std::list<Key> order_;  // most recent first
    struct Slot {
        Entry entry;
        std::list<Key>::iterator at;
    };
    std::unordered_map<Key, Slot> map_;
    Entry none_;
};

}  // namespace Engine
