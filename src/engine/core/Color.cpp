/*
 * Parses hex colour text as one number and slices it into bytes.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data() + 1, end, value, 16);
    // Parsing stops at the first character that is not a hex digit, so p short of the end rejects
    // the text.
    if (ec != std::errc() || p != end) return std::nullopt;
    if (text.size() == 7) value = (value << 8) | 0xFF;
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
