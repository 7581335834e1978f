#pragma once

namespace Engine {

// Pixels a sprite is cut from. The toolkit only needs the size; the back-end subclasses it with
// whatever it draws from (a headless texture knows its size and nothing else).
class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // How far in from each side of a rectangle of its pixels everything is opaque: the
    // rectangle less that many pixels all round covers whatever lies under it. -1 when unknown.
    virtual int OpaqueInset(int x, int y, int w, int h) const { return -1; }

private:
    int width_;
    int height_;
};

}  // namespace Engine
