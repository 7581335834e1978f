/*
 * Turns canvas drawing, with y pointing up, into SDL calls in pixels, with y pointing down.
 * SetViewport sets the scale for regions, clips and text sizes. BeginFrame and BeginRegion only
 * note a clear; the first visible drawing either pays for it through SettleClear or, when opaque
 * and large enough, replaces it, and EndFrame or EndRegion pays for what is left. Quads and text
 * go through DrawTextured, which picks the simplest SDL call that fits the shape, while
 * DrawTriangles hands its geometry straight to SDL. Some flat colours are blended directly into
 * the target surface.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TextTextureCache.h"
#include "engine/sdl/TtfFont.h"
#include "engine/ui/FontMetrics.h"

namespace Engine {

namespace {

// Clamps before rounding, so out-of-range colours cannot wrap round in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
// An absolute tolerance, in whatever unit the caller compares: pixels for positions, texels for
// uv.
bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }
bool Whole(float v) { return Near(v, std::round(v)); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFont> font)
    : renderer_(renderer), alive_(std::make_shared<int>(0)), texts_(std::make_unique<TextTextureCache>(renderer, std::move(font))) {
    // Blending is the resting draw mode. Code that switches it to NONE puts it back, because the
    // plain fill in DrawTextured sets no mode of its own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Filtered stretching costs the software renderer dearly; one texel per pixel is what
    // it draws most, and stretched slices are flat colour.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) software_ = true;
}

// The SDL renderer is not owned here, but it must still exist at this point, since destroying it
// would already have destroyed the textures freed below.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, solid] : solids_) SDL_DestroyTexture(solid.texture);
}

// Keeps one texture for each colour and grows it when a larger piece is asked for: 100 x 10
// followed by 20 x 50 leaves 100 x 50. The result can therefore be larger than w x h, and the
// caller must copy only the part it needs. Null when SDL cannot make it; the next call tries
// again.
SDL_Texture* SdlRenderer::SolidTexture(const uint8_t rgba[4], int w, int h) {
    uint32_t key = 0;
    std::memcpy(&key, rgba, 4);
    Solid& s = solids_[key];
    if (s.texture && s.w >= w && s.h >= h) return s.texture;
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.w = std::max(w, s.w);
    s.h = std::max(h, s.h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_RGBA32);
    // Emptied before anything can fail, so the cache never keeps a pointer to the texture
    // destroyed above.
    s.texture = nullptr;
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, rgba[0], rgba[1], rgba[2], rgba[3]));
    s.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (s.texture) SDL_SetTextureScaleMode(s.texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return s.texture;
}

size_t SdlRenderer::CachedTexts() const { return texts_->Size(); }

// One scale serves both axes and comes from the width alone: a canvas 1080 wide on 540 pixels
// gives 0.5. An empty canvas gives 1, which avoids a division by zero.
void SdlRenderer::SetViewport(Vec2 canvasSize, int pixelWidth, int pixelHeight) {
    pixelHeight_ = pixelHeight;
    scale_ = canvasSize.x > 0 ? static_cast<float>(pixelWidth) / canvasSize.x : 1.0f;
}

// Paints nothing yet. It lifts the clip and records the colour and the whole output as a waiting
// clear, which an opaque background can later make needless. The colour's alpha is not kept; the
// clear is painted with 255.
void SdlRenderer::BeginFrame(Color clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    drewScreenText_ = false;
    const SDL_Color c = ToSdl(clear);
    clearColor_[0] = c.r;
    clearColor_[1] = c.g;
    clearColor_[2] = c.b;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    clearRect_[0] = clearRect_[1] = 0;
    clearRect_[2] = w;
    clearRect_[3] = h;
    clearWhole_ = true;
    clearPending_ = true;
}

// Starts a frame limited to one box, widened outwards to whole pixels and cut to the output. With
// scale 0.5 and a height of 960, a box at (101, 200) of 50 x 100 covers x 50 to 76 and y 810 to
// 860; its top edge in the canvas becomes the smaller pixel y.
void SdlRenderer::BeginRegion(const Rect& canvasBox, Color clear) {
    BeginFrame(clear);
    // Whole pixels, so that the clip below and the cleared area are the same.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int x0 = std::clamp(static_cast<int>(std::floor(canvasBox.x * scale_)), 0, w);
    const int x1 = std::clamp(static_cast<int>(std::ceil((canvasBox.x + canvasBox.width) * scale_)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(static_cast<float>(pixelHeight_) - (canvasBox.y + canvasBox.height) * scale_)), 0, h);
    const int y1 = std::clamp(static_cast<int>(std::ceil(static_cast<float>(pixelHeight_) - canvasBox.y * scale_)), 0, h);
    const float s = scale_ > 0 ? scale_ : 1;
    // PushClip works in canvas units, so the pixel edges are converted back, with y turned over
    // once more.
    PushClip(Rect(static_cast<float>(x0) / s, (static_cast<float>(pixelHeight_) - static_cast<float>(y1)) / s,
                  static_cast<float>(x1 - x0) / s, static_cast<float>(y1 - y0) / s));
    // Read back from SDL, so that the area to clear is the clip really in force, even if the trip
    // through canvas units rounded an edge differently.
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    clearRect_[0] = clip.x;
    clearRect_[1] = clip.y;
    clearRect_[2] = clip.w;
    clearRect_[3] = clip.h;
    clearWhole_ = false;
    clearPending_ = clip.w > 0 && clip.h > 0;
}

// Ends what BeginRegion began. If nothing visible was drawn, the clear is still waiting and must
// be paid here, or the region would keep its old pixels.
void SdlRenderer::EndRegion() {
    SettleClear();
    PopClip();
}

void SdlRenderer::EndFrame() { SettleClear(); }

// Pays for the waiting clear at most once. With a cover, given in pixels, the clear is dropped if
// that rectangle contains all of the area: one from (0, 800) of 540 x 100 contains a region at
// (50, 810) of 26 x 50. Callers must pass a cover only when they are about to paint every pixel of
// it opaquely.
void SdlRenderer::SettleClear(const SDL_Rect* cover) {
    if (!clearPending_) return;
    clearPending_ = false;
    if (cover && cover->x <= clearRect_[0] && cover->y <= clearRect_[1] && cover->x + cover->w >= clearRect_[0] + clearRect_[2] &&
        cover->y + cover->h >= clearRect_[1] + clearRect_[3])
        return;
    SDL_SetRenderDrawColor(renderer_, clearColor_[0], clearColor_[1], clearColor_[2], 255);
    if (clearWhole_) {
        // SDL_RenderClear ignores the clip, so a mask around the first drawing does not shrink the
        // clear.
        SDL_RenderClear(renderer_);
        return;
    }
    // The region's own clip, not a mask's inside it that the first drawing may be under.
    const SDL_Rect r{clearRect_[0], clearRect_[1], clearRect_[2], clearRect_[3]};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Makes a blended texture from the surface, which stays the caller's to free. Null when there is
// no surface or no texture; a failed pixel conversion only leaves the texture without its kept
// pixels.
std::shared_ptr<Texture> SdlRenderer::TextureFromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    Uint32 key = 0;
    // SDL_GetColorKey answers nonzero when the surface has no colour key, so opaque here means
    // neither alpha bits nor a key.
    const bool opaque = surface->format->Amask == 0 && SDL_GetColorKey(surface, &key) != 0;
    auto texture = std::make_shared<SdlTexture>(t, surface->w, surface->h, alive_, opaque);
    // A copy of the pixels tells later which pieces are opaque or of one colour.
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
        std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
        // Copied row by row, because a surface's pitch may be wider than its pixels while the
        // vector is packed tightly.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        SDL_FreeSurface(rgba);
        texture->KeepPixels(std::move(pixels));
    }
    return texture;
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) {
        Log::Error("[SDL] Picture cannot be read: " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    auto t = TextureFromSurface(s);
    SDL_FreeSurface(s);
    if (!t) Log::Error("[SDL] Picture cannot become a texture: " + file.string() + ": " + SDL_GetError());
    return t;
}

// Draws one quad whose corners run bottom left, bottom right, top right, top left, with positions
// in pixels and uv in texels, both counted downwards. Upright rectangles become fills or copies,
// turned textured ones a rotated copy, and the rest two triangles. The opaque flag speaks for the
// whole texture; info, when given, lets a single piece be judged.
void SdlRenderer::DrawTextured(SDL_Texture* texture, int tw, int th, const std::array<UiVertex, 4>& p, Color color,
                               bool opaque, const SdlTexture* info) {
    const SDL_Color c = ToSdl(color);
    // Invisible drawing leaves before touching the waiting clear, so a later quad can still
    // replace it.
    if (c.a == 0) return;
    // What the piece of the texture holds, when it is copied whole pixels upright.
    SdlTexture::Look look;
    bool looked = false;
    if (info && shortcuts_ && Whole(p[0].uv.x) && Whole(p[1].uv.x) && Whole(p[0].uv.y) && Whole(p[3].uv.y) && p[0].uv.x < p[1].uv.x &&
        p[3].uv.y < p[0].uv.y) {
        // The piece starts at the top left corner's texel: uv from x 10 to 30 and y 5 to 25 asks
        // about (10, 5) with size 20 x 20.
        look = info->LookOf(static_cast<int>(std::lround(p[0].uv.x)), static_cast<int>(std::lround(p[3].uv.y)),
                            static_cast<int>(std::lround(p[1].uv.x - p[0].uv.x)), static_cast<int>(std::lround(p[0].uv.y - p[3].uv.y)));
        looked = true;
        // A piece can be opaque although its texture is not, such as the middle of a panel with
        // clear corners.
        opaque = opaque || look.opaque;
    }
    if (clearPending_) {
        // An opaque upright rectangle over all of the waiting clear makes it needless.
        const bool solid = (texture ? opaque : true) && c.a == 255;
        SDL_Rect cover{};
        const bool coverKnown = solid && Near(p[0].position.y, p[1].position.y) && Near(p[0].position.x, p[3].position.x) &&
                                Near(p[1].position.x, p[2].position.x) && Near(p[2].position.y, p[3].position.y);
        if (coverKnown) {
            // Rounded exactly as the destination is further down, so the cover claims just the
            // pixels that will be painted. If the two differed, old pixels could remain along an
            // edge.
            const float x0 = std::round(std::min(p[0].position.x, p[1].position.x)), x1 = std::round(std::max(p[0].position.x, p[1].position.x));
            const float y0 = std::round(std::min(p[0].position.y, p[3].position.y)), y1 = std::round(std::max(p[0].position.y, p[3].position.y));
            cover = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
            // A mask's clip lets only part of it through.
            SDL_Rect clip{};
            SDL_RenderGetClipRect(renderer_, &clip);
            // A drawing wholly outside the clip covers nothing; the empty rectangle makes
            // SettleClear paint.
            if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&cover, &clip, &cover)) cover = {};
        }
        SettleClear(coverKnown ? &cover : nullptr);
    }
    // Blending costs the software renderer most of its time; opaque pixels at full alpha skip it.
    if (texture) SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // For an upright, unmirrored quad, u is (width, 0) and v is (0, -height), because pixel y
    // points down. The tests and flips below rest on these signs.
    const Vec2 u = p[1].position - p[0].position;  // along the quad's own x
    const Vec2 v = p[3].position - p[0].position;  // along its own y (up)
    const Vec2 far = p[0].position + u + v;
    // The sides must meet at a right angle, within about half a degree, and the third corner must
    // lie where u and v lead. The tolerance grows with the side lengths, as the dot product does.
    const bool rectangle = std::abs(u.Dot(v)) < 0.01f * (1 + u.Length() * v.Length()) && Near(far.x, p[2].position.x) &&
                           Near(far.y, p[2].position.y);
    // SDL's copies take whole-texel source rectangles, so fractional, mirrored or slanted uv must
    // go on to the triangles at the end.
    const bool uvUpright = Near(p[0].uv.y, p[1].uv.y) && Near(p[2].uv.y, p[3].uv.y) && Near(p[0].uv.x, p[3].uv.x) &&
                           Near(p[1].uv.x, p[2].uv.x) && p[0].uv.x <= p[1].uv.x && p[3].uv.y <= p[0].uv.y && Whole(p[0].uv.x) &&
                           Whole(p[1].uv.x) && Whole(p[0].uv.y) && Whole(p[3].uv.y);
    if (rectangle && (!texture || uvUpright)) {
        const bool upright = Near(u.y, 0) && Near(v.x, 0);
        if (upright) {
            // Edges on whole pixels, so that neighbouring slices meet without a seam.
            const float x0 = std::round(std::min(p[0].position.x, p[1].position.x)), x1 = std::round(std::max(p[0].position.x, p[1].position.x));
            const float y0 = std::round(std::min(p[0].position.y, p[3].position.y)), y1 = std::round(std::max(p[0].position.y, p[3].position.y));
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            // A slice can round away altogether: from 10.1 to 10.4 both edges become 10, and there
            // is nothing to draw.
            if (dst.w <= 0 || dst.h <= 0) return;
            if (!texture) {
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer_, &dst);
                return;
            }
            const SDL_Rect src{static_cast<int>(std::lround(p[0].uv.x)), static_cast<int>(std::lround(p[3].uv.y)),
                               static_cast<int>(std::lround(p[1].uv.x - p[0].uv.x)), static_cast<int>(std::lround(p[0].uv.y - p[3].uv.y))};
            if (src.w <= 0 || src.h <= 0) return;
            const bool stretched = static_cast<float>(src.w) != dst.w || static_cast<float>(src.h) != dst.h;
            // Only stretched pieces take this way, since a copy at one texel per pixel has no
            // stretching to save.
            if (looked && look.solid && stretched && !(u.x < 0) && !(v.y > 0)) {
                // A stretched piece of one colour: as the copy would colour it, without
                // stretching anything.
                if (opaque && c.a == 255) {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    // The tint multiplies and drops the fraction: 200 under a tint of 128 gives
                    // 200 * 128 / 255 = 100.
                    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(look.colour[0] * c.r / 255), static_cast<Uint8>(look.colour[1] * c.g / 255),
                                           static_cast<Uint8>(look.colour[2] * c.b / 255), 255);
                    SDL_RenderFillRectF(renderer_, &dst);
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                    return;
                }
                // True means the piece is dealt with, even if nothing of it was visible; false
                // means the target cannot be written directly, and the cached texture is tried
                // next.
                if (BlendSolid(dst, look.colour[0], look.colour[1], look.colour[2], look.colour[3], c.r, c.g, c.b, c.a)) return;
                // Its alpha goes in as the alpha factor, so the copy blends by the same sums as a
                // stretched one.
                const uint8_t rgb[4] = {look.colour[0], look.colour[1], look.colour[2], 255};
                if (SDL_Texture* one = SolidTexture(rgb, static_cast<int>(dst.w), static_cast<int>(dst.h))) {
                    // Cut to the destination's size, because the cached texture may be larger;
                    // this keeps the copy at one texel per pixel. The factors are set at each use,
                    // since quads with different tints share the texture. If none could be made,
                    // the ordinary stretched copy below does the work.
                    const SDL_Rect whole{0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
                    SDL_SetTextureBlendMode(one, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureColorMod(one, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(one, static_cast<Uint8>(look.colour[3] * c.a / 255));
                    SDL_RenderCopyF(renderer_, one, &whole, &dst);
                    return;
                }
            }
            // The minimum and maximum above lost the quad's direction, so a mirrored one has to be
            // restored with flip flags.
            int flip = SDL_FLIP_NONE;
            if (u.x < 0) flip |= SDL_FLIP_HORIZONTAL;
            if (v.y > 0) flip |= SDL_FLIP_VERTICAL;
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer_, texture, &src, &dst);
            else
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        if (texture) {
            // A turned rectangle: a rotated copy, the angle read off the quad's up direction
            // (pixel y points down, so SDL's angles turn clockwise on screen).
            const float w = u.Length(), h = v.Length();
            if (w <= 0 || h <= 0) return;
            // An upright quad has v = (0, -h) and gives 0; one whose up side points right has v =
            // (h, 0) and gives 90, a quarter turn clockwise.
            const double angle = std::atan2(v.x, -v.y) * 180.0 / 3.14159265358979323846;
            // The sign of the cross product tells the handedness: a plain quad gives -w * h, a
            // mirrored one a positive value. One horizontal flip is enough, as a vertical
            // mirroring equals it plus a half turn, which the angle already holds.
            const bool mirrored = u.x * v.y - u.y * v.x > 0;
            const Vec2 centre = (p[0].position + p[2].position) * 0.5f;
            // SDL turns a copy about the middle of its destination when no pivot is given, so the
            // unturned box is laid around the quad's centre.
            const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
            const SDL_Rect src{static_cast<int>(std::lround(p[0].uv.x)), static_cast<int>(std::lround(p[3].uv.y)),
                               static_cast<int>(std::lround(p[1].uv.x - p[0].uv.x)), static_cast<int>(std::lround(p[0].uv.y - p[3].uv.y))};
            if (src.w <= 0 || src.h <= 0) return;
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            return;
        }
    }
    SDL_Vertex vx[4];
    for (int i = 0; i < 4; ++i) {
        vx[i].position = {p[i].position.x, p[i].position.y};
        vx[i].color = c;
        // SDL's geometry takes uv from 0 to 1 rather than texels; a plain quad has size 0 and gets
        // 0.
        vx[i].tex_coord = {tw > 0 ? p[i].uv.x / static_cast<float>(tw) : 0, th > 0 ? p[i].uv.y / static_cast<float>(th) : 0};
    }
    if (texture) {
        // The tint travels in the vertex colours here, so the texture's own factors are made
        // neutral, and blending replaces whatever mode was chosen above.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vx, 4, indices, 6);
}

// Blends one flat colour straight into the target's pixels. It works only with a target surface in
// ARGB8888 and answers false otherwise, with nothing drawn. The destination must already lie on
// whole pixels, because its edges are simply cut to integers.
bool SdlRenderer::BlendSolid(const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a, Uint8 modR, Uint8 modG, Uint8 modB,
                             Uint8 modA) {
    if (!target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect area{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&area, &clip, &area)) return true;
    const SDL_Rect all{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&area, &all, &area)) return true;
    // The sums of the renderer's blending copy: colour and alpha factors, then the colour
    // weighted by its alpha, then over what lies there.
    const int sa = a * modA / 255;
    int sr = r * modR / 255, sg = g * modG / 255, sb = b * modB / 255;
    if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    Uint8 keep[256];
    // The share of the old pixel depends only on its channel value, so 256 divisions serve an area
    // of any size.
    for (int v = 0; v < 256; ++v) keep[v] = static_cast<Uint8>((255 - sa) * v / 255);
    // SDL may still hold earlier drawing in its queue. It has to land first, or the blend would
    // read stale pixels and then be painted over.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
    for (int y = area.y; y < area.y + area.h; ++y) {
        // Rows are stepped in bytes by the pitch, which may include padding.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Uint32 d = row[x];
            const Uint32 da = static_cast<Uint32>(sa + keep[(d >> 24) & 0xff]);
            const Uint32 dr = static_cast<Uint32>(sr + keep[(d >> 16) & 0xff]);
            const Uint32 dg = static_cast<Uint32>(sg + keep[(d >> 8) & 0xff]);
            const Uint32 db = static_cast<Uint32>(sb + keep[d & 0xff]);
            row[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
    return true;
}

// Only the positions are converted to pixels; uv stay in texels, as DrawTextured expects.
void SdlRenderer::DrawQuad(const Texture* texture, const std::array<UiVertex, 4>& corners, Color color) {
    std::array<UiVertex, 4> px = corners;
    for (auto& v : px) v.position = ToPixels(v.position);
    auto* t = dynamic_cast<const SdlTexture*>(texture);
    if (texture && !t) return;  // a texture of no renderer: nothing to show
    DrawTextured(t ? t->Handle() : nullptr, texture ? texture->Width() : 0, texture ? texture->Height() : 0, px, color,
                 t && t->Opaque(), t);
}

void SdlRenderer::DrawTriangles(const Texture* texture, const std::vector<UiVertex>& vertices, Color color) {
    auto* t = dynamic_cast<const SdlTexture*>(texture);
    if ((texture && !t) || vertices.size() < 3) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Triangles are not tested for covering the area, so the waiting clear is always painted, but
    // only after the early returns for drawing that shows nothing.
    SettleClear();
    std::vector<SDL_Vertex> v(vertices.size());
    const float tw = texture ? static_cast<float>(texture->Width()) : 1, th = texture ? static_cast<float>(texture->Height()) : 1;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 p = ToPixels(vertices[i].position);
        v[i].position = {p.x, p.y};
        v[i].color = c;
        v[i].tex_coord = {vertices[i].uv.x / tw, vertices[i].uv.y / th};
    }
    if (t) {
        SDL_SetTextureColorMod(t->Handle(), 255, 255, 255);
        SDL_SetTextureAlphaMod(t->Handle(), 255);
        SDL_SetTextureBlendMode(t->Handle(), SDL_BLENDMODE_BLEND);
    }
    // Without indices, each three vertices make a triangle, so leftovers are cut off: 8 vertices
    // draw 6.
    SDL_RenderGeometry(renderer_, t ? t->Handle() : nullptr, v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0);
}

// Renders the text at its size on screen, such as 40 at scale 0.5 as 20 pixels, then fits that
// picture into a box made from the given width and the font metrics around the baseline at
// origin.y. If the pixel size was clamped, the box keeps the requested size and the picture is
// stretched.
void SdlRenderer::DrawText(std::string_view text, float fontSize, Vec2 origin, float width, const Affine& placement,
                           Color color) {
    const int pixels = std::clamp(static_cast<int>(std::lround(fontSize * scale_)), 1, TtfFont::MaxSize);
    const auto& e = texts_->Get(text, pixels);
    if (!e.texture) return;
    const FontMetrics& m = FontMetrics::Current();
    const float top = origin.y + m.Ascent(fontSize), bottom = origin.y - m.Descent(fontSize);
    const Vec2 local[4] = {{origin.x, bottom}, {origin.x + width, bottom}, {origin.x + width, top}, {origin.x, top}};
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    const Vec2 uv[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
    std::array<UiVertex, 4> px;
    for (int i = 0; i < 4; ++i) px[static_cast<size_t>(i)] = {ToPixels(placement.Apply(local[i])), uv[i]};
    // Passed as not opaque, so the gaps between glyphs are blended and text never replaces the
    // waiting clear.
    DrawTextured(e.texture, e.width, e.height, px, color, false);
}

// Places text in output pixels from its top left corner, with y down, untouched by the viewport's
// scale. The quad has the picture's own size, so it is copied without stretching; a left edge of
// 10.4 with width 50 rounds to 10 and 60.
void SdlRenderer::DrawScreenText(std::string_view text, int pixelSize, float left, float top, Color color) {
    const auto& e = texts_->Get(text, std::clamp(pixelSize, 1, TtfFont::MaxSize));
    if (!e.texture) return;
    drewScreenText_ = true;
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    std::array<UiVertex, 4> px{{{{left, top + h}, {0, h}}, {{left + w, top + h}, {w, h}}, {{left + w, top}, {w, 0}}, {{left, top}, {0, 0}}}};
    DrawTextured(e.texture, e.width, e.height, px, color, false);
}

// Turns a canvas clip into pixels, rounding outwards so that partly covered pixels stay visible:
// at scale 1, x from 10.5 to 20.2 becomes 10 to 21. No clip opens the whole output, while a
// negative size is held at zero.
void SdlRenderer::OnClipChanged(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const float x0 = std::floor(clip->x * scale_), x1 = std::ceil((clip->x + clip->width) * scale_);
    const float y0 = std::floor(static_cast<float>(pixelHeight_) - (clip->y + clip->height) * scale_);
    const float y1 = std::ceil(static_cast<float>(pixelHeight_) - clip->y * scale_);
    const SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), std::max(0, static_cast<int>(x1 - x0)), std::max(0, static_cast<int>(y1 - y0))};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace Engine
