#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <SDL_stdinc.h>

#include "engine/core/Color.h"
#include "engine/ui/UiRenderer.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class SdlTexture;
class TextTextureCache;
class TtfFont;

// The toolkit's renderer on an SDL renderer (a window's hardware renderer or the software
// renderer on a surface). The canvas fills the output, one uniform scale on both axes; canvas
// y points up, pixel y down. Unrotated quads are copied (flipped when mirrored), the rest is
// drawn as triangles; texts come from a cache of textures drawn with SDL_ttf.
class SdlRenderer : public UiRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFont> font);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* Handle() const { return renderer_; }

    // The canvas `canvasSize` shown on an output of that many pixels.
    void SetViewport(Vec2 canvasSize, int pixelWidth, int pixelHeight);
    float Scale() const { return scale_; }
    Vec2 ToPixels(Vec2 canvasPoint) const { return {canvasPoint.x * scale_, static_cast<float>(pixelHeight_) - canvasPoint.y * scale_}; }

    // A whole frame. The clear waits for the first drawing and is left out when that covers the
    // output with opaque pixels (a full-screen backdrop).
    void BeginFrame(Color clear);
    // Part of a frame: what is drawn until EndRegion lands inside the canvas box `canvasBox`
    // (widened to whole pixels), which starts cleared in the same way.
    void BeginRegion(const Rect& canvasBox, Color clear);
    void EndRegion();
    // Carries out a clear nothing has drawn over yet.
    void EndFrame();
    // The output keeps its pixels from one frame to the next, so part of a frame can be drawn
    // over the last one (the software renderer's surface; a window's hardware buffers do not).
    bool KeepsFrame() const { return software_; }
    // A screen-text label was drawn in the frame: it is drawn over a cleared frame each time.
    bool DrewScreenText() const { return drewScreenText_; }
    // A picture file as a texture of this renderer; null (logged) when it does not load.
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file);
    std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface);

    void DrawQuad(const Texture* texture, const std::array<UiVertex, 4>& corners, Color color) override;
    void DrawTriangles(const Texture* texture, const std::vector<UiVertex>& vertices, Color color) override;
    void DrawText(std::string_view text, float fontSize, Vec2 origin, float width, const Affine& placement,
                  Color color) override;
    // A label in screen pixels from the top-left corner (the frame-rate meter's).
    void DrawScreenText(std::string_view text, int pixelSize, float left, float top, Color color);

    size_t CachedTexts() const;
    // Off: every picture is copied as it is, blended and stretched, with no shortcut taken
    // from what its pixels hold (for comparing the two).
    void SetShortcuts(bool on) { shortcuts_ = on; }
    // The surface a software renderer draws into, when known: pieces of one colour are blended
    // straight into it by the sums the renderer's own copy uses.
    void SetTargetSurface(SDL_Surface* surface) { target_ = surface; }

protected:
    void OnClipChanged(const std::optional<Rect>& clip) override;

private:
    // Corners in pixels, texture pixels as uv.
    // `info`, when given, tells what the texture's pixels hold.
    void DrawTextured(SDL_Texture* texture, int textureWidth, int textureHeight, const std::array<UiVertex, 4>& pixelCorners,
                      Color color, bool opaque, const SdlTexture* info = nullptr);
    // A texture of one colour at least w x h, for stretched pieces of one colour copied 1:1.
    SDL_Texture* SolidTexture(const uint8_t rgba[4], int w, int h);
    // Before anything is drawn: the waiting clear, unless `cover` (output pixels that the next
    // drawing makes opaque) hides all of it.
    void SettleClear(const SDL_Rect* cover = nullptr);

    SDL_Renderer* renderer_;
    std::shared_ptr<void> alive_;
    std::unique_ptr<TextTextureCache> texts_;
    float scale_ = 1;
    int pixelHeight_ = 0;
    bool software_ = false;
    bool drewScreenText_ = false;
    bool shortcuts_ = true;
    SDL_Surface* target_ = nullptr;
    // A blend of one colour over whole pixels of the target; false when it cannot be done here.
    bool BlendSolid(const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a, Uint8 modR, Uint8 modG, Uint8 modB, Uint8 modA);
    struct Solid {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };
    std::unordered_map<uint32_t, Solid> solids_;
    bool clearPending_ = false;
    bool clearWhole_ = false;
    int clearRect_[4] = {0, 0, 0, 0};
    unsigned char clearColor_[3] = {0, 0, 0};
};

}  // namespace Engine
