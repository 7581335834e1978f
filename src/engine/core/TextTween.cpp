#include "engine/core/TextTween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone rather than swallowing its neighbours
}

// The end of the markup tag starting at i, or npos when '<' starts no tag.
size_t TagEnd(std::string_view text, size_t i) {
    const size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) return std::string_view::npos;
    if (text.find('<', i + 1) < close) return std::string_view::npos;
    return close + 1;
}

// The piece of text at i: a whole markup tag with rich text, else one whole character.
struct Piece {
    size_t size;
    bool tag;
};

Piece PieceAt(std::string_view text, size_t i, bool richText) {
    if (richText && text[i] == '<') {
        const size_t end = TagEnd(text, i);
        if (end != std::string_view::npos) return {end - i, true};
    }
    return {std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i), false};
}

}  // namespace

std::string RevealText(std::string_view text, size_t shown, bool richText) {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const Piece piece = PieceAt(text, i, richText);
        // Hidden text keeps its closing tags, so the markup stays balanced.
        if (piece.tag) {
            out.append(text.substr(i, piece.size));
        } else if (count < shown) {
            out.append(text.substr(i, piece.size));
            ++count;
        }
        i += piece.size;
    }
    return out;
}

size_t RevealLength(std::string_view text, bool richText) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const Piece piece = PieceAt(text, i, richText);
        if (!piece.tag) ++count;
        i += piece.size;
    }
    return count;
}

void TextTween::Apply(double loopTime, int loopIndex, bool) {
    const float k = Progress(loopTime, loopIndex);
    const size_t shown = static_cast<size_t>(std::lround(static_cast<double>(k) * static_cast<double>(length_)));
    if (shown == lastShown_) return;
    lastShown_ = shown;
    set_(RevealText(text_, shown, richText_));
}

}  // namespace Engine
