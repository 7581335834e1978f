#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// One font file opened at the pixel sizes asked for (kept open, a few sizes at most in
// practice). Main thread only; needs TTF_Init.
class TtfFont {
public:
    // Null, with a log line, when the file does not open.
    static std::shared_ptr<TtfFont> Open(const std::filesystem::path& file);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    // The font at a pixel size from 1 to MaxSize; null when it cannot be made.
    TTF_Font* AtSize(int pixels);
    // White text on a clear background, for tinting when drawn; null for empty text.
    SDL_Surface* Render(std::string_view utf8, int pixels);

    static constexpr int MaxSize = 512;
    // The size the metrics are measured at and scaled from.
    static constexpr int ReferenceSize = 100;

private:
    explicit TtfFont(std::filesystem::path file) : file_(std::move(file)) {}
    std::filesystem::path file_;
    std::map<int, TTF_Font*> sizes_;
};

}  // namespace Engine
