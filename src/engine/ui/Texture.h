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

private:
    int width_;
    int height_;
};

}  // namespace Engine
