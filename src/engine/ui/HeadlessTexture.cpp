/*
 * Reads a PNG's dimensions from its first 24 bytes and makes a texture of that size without
 * decoding the image.
 */
#include "engine/ui/HeadlessTexture.h"

#include <array>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {

uint32_t BigEndian32(const unsigned char* p) {
    // Each byte is widened to unsigned before its shift, so a high top byte can't overflow a
    // signed int. The bytes 0, 0, 1, 0 give 256.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::optional<HeadlessTexture::Size> HeadlessTexture::ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A missing file or one shorter than 24 bytes ends here too.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The header chunk's type follows the 8-byte signature and a 4-byte length, hence offset 12;
    // width and height come next at 16 and 20.
    if (std::memcmp(head.data(), signature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t w = BigEndian32(head.data() + 16);
    const uint32_t h = BigEndian32(head.data() + 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(h)};
}

std::shared_ptr<Texture> HeadlessTexture::Load(const std::filesystem::path& file) {
    auto size = ReadPngSize(file);
    if (!size) return nullptr;
    return std::make_shared<Texture>(size->width, size->height);
}

}  // namespace Engine
