/*
 * Turns a marked-up string into measured lines and runs, then places each run in a rectangle.
 * Parse splits the text at line breaks into glyphs that carry their own size, Build chooses where
 * those lines wrap and merges neighbours of equal size into runs, and RunOrigin later combines the
 * stored tops, widths and alignment into a baseline start. Widths come from the FontMetrics passed
 * in, so a layout holds only for the metrics and settings it was built with. Glyphs view the
 * caller's text while runs copy it, so the finished layout does not depend on that string.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

struct Glyph {
    std::string_view bytes;
    float size;
    bool space;
};

struct ParsedLine {
    std::vector<Glyph> glyphs;
    // The size in force where the line starts; it gives the height of a line that ends up with no
    // runs.
    float baseSize;
};

// The high bits of the lead byte give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray
// continuation byte counts as 1, so parsing still moves forward.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// "<size=N>" or "</size>" at text[i]; returns the tag's length, 0 when there is none.
size_t MatchTag(std::string_view text, size_t i, bool& closing, float& size) {
    constexpr std::string_view open = "<size=";
    constexpr std::string_view close = "</size>";
    if (text.substr(i, close.size()) == close) {
        closing = true;
        return close.size();
    }
    if (text.substr(i, open.size()) != open) return 0;
    const size_t end = text.find('>', i + open.size());
    if (end == std::string_view::npos) return 0;
    const std::string_view number = text.substr(i + open.size(), end - i - open.size());
    float value = 0;
    auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must reach right up to '>', so "<size=20px>" is no tag. Writing !(value > 0)
    // turns away NaN as well as zero and negatives.
    if (ec != std::errc() || p != number.data() + number.size() || !(value > 0)) return 0;
    closing = false;
    size = value;
    return end + 1 - i;
}

std::vector<ParsedLine> Parse(std::string_view text, float baseSize, bool rich) {
    std::vector<ParsedLine> lines(1);
    // A stack of open sizes. The base size at the bottom is never popped, so back() is valid
    // throughout.
    std::vector<float> sizes{baseSize};
    lines.back().baseSize = baseSize;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            lines.push_back({{}, sizes.back()});
            ++i;
            continue;
        }
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '<' && rich) {
            bool closing = false;
            float size = 0;
            if (const size_t n = MatchTag(text, i, closing, size)) {
                if (!closing) {
                    sizes.push_back(size);
                    i += n;
                    continue;
                }
                // A closing tag with no size open falls through and is shown as text.
                if (sizes.size() > 1) {
                    sizes.pop_back();
                    i += n;
                    continue;
                }
            }
        }
        const size_t n = std::min(Utf8Length(static_cast<unsigned char>(c)), text.size() - i);
        lines.back().glyphs.push_back({text.substr(i, n), sizes.back(), c == ' ' || c == '\t'});
        i += n;
    }
    return lines;
}

float Measure(const std::vector<Glyph>& glyphs, size_t from, size_t to, const FontMetrics& m) {
    float w = 0;
    std::string run;
    float size = 0;
    for (size_t i = from; i < to; ++i) {
        if (!run.empty() && glyphs[i].size != size) {
            w += m.Width(run, size);
            run.clear();
        }
        size = glyphs[i].size;
        run.append(glyphs[i].bytes);
    }
    if (!run.empty()) w += m.Width(run, size);
    return w;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const Settings& s, const FontMetrics& m) {
    TextLayout out;
    out.alignment_ = s.alignment;
    const bool wrap = s.wrap && s.width > 0;
    const float spacing = s.lineSpacing > 0 ? s.lineSpacing : 1;

    // Appends glyphs [from, to) as one finished line, starting a new run where the size changes.
    // If the first run is 20 wide and the second 15, the second gets x = 20 and the line is 35
    // wide.
    auto emit = [&](const std::vector<Glyph>& glyphs, size_t from, size_t to, float baseSize) {
        // Spaces at the end of a line take no room.
        while (to > from && glyphs[to - 1].space) --to;
        Line line;
        float maxLine = 0;
        float x = 0;
        for (size_t i = from; i < to;) {
            size_t j = i;
            Run run;
            run.size = glyphs[i].size;
            while (j < to && glyphs[j].size == run.size) run.text.append(glyphs[j++].bytes);
            run.x = x;
            run.width = m.Width(run.text, run.size);
            x += run.width;
            line.ascent = std::max(line.ascent, m.Ascent(run.size));
            line.descent = std::max(line.descent, m.Descent(run.size));
            maxLine = std::max(maxLine, m.LineHeight(run.size));
            line.runs.push_back(std::move(run));
            i = j;
        }
        // A blank line, or one of spaces only, still takes up height.
        if (line.runs.empty()) {
            line.ascent = m.Ascent(baseSize);
            line.descent = m.Descent(baseSize);
            maxLine = m.LineHeight(baseSize);
        }
        line.width = x;
        line.height = maxLine * spacing;
        out.lineTops_.push_back(out.height_);
        out.height_ += line.height;
        out.width_ = std::max(out.width_, line.width);
        out.lines_.push_back(std::move(line));
    };

    for (const ParsedLine& pl : Parse(text, s.fontSize, s.richText)) {
        const auto& g = pl.glyphs;
        if (!wrap) {
            emit(g, 0, g.size(), pl.baseSize);
            continue;
        }
        size_t lineStart = 0;
        float lineWidth = 0;
        // Set after the first break within this parsed line, so spaces that open the original line
        // are kept as an indent.
        bool wrapped = false;
        size_t i = 0;
        while (i < g.size()) {
            if (g[i].space) {
                if (wrapped && i == lineStart) {
                    // A wrapped line does not begin with the space it broke at.
                    lineStart = ++i;
                    continue;
                }
                lineWidth += Measure(g, i, i + 1, m);
                ++i;
                continue;
            }
            size_t end = i;
            while (end < g.size() && !g[end].space) ++end;
            const float wordWidth = Measure(g, i, end, m);
            // At width 100, with 70 on the line and a word of 40, the sum is 110, so the line ends
            // before the word. The lineStart test stops a word that begins the line from emitting
            // an empty one first.
            if (i > lineStart && lineWidth + wordWidth > s.width) {
                emit(g, lineStart, i, pl.baseSize);
                lineStart = i;
                lineWidth = 0;
                wrapped = true;
            }
            if (wordWidth > s.width) {
                // Too long for any line: break it between characters.
                size_t k = i;
                while (k < end) {
                    size_t take = k;
                    float w = lineWidth;
                    while (take < end) {
                        const float cw = Measure(g, take, take + 1, m);
                        // The first character of a line is taken even when it alone is too wide;
                        // otherwise take would not advance and the loop would not end.
                        if (w + cw > s.width && take > lineStart) break;
                        w += cw;
                        ++take;
                    }
                    if (take < end) {
                        emit(g, lineStart, take, pl.baseSize);
                        lineStart = take;
                        lineWidth = 0;
                        wrapped = true;
                    } else {
                        // The word's tail stays on an open line for later words to join. Five
                        // characters of 30 at width 100 emit three, then leave two with lineWidth
                        // 60.
                        lineWidth = w;
                    }
                    k = take;
                }
                i = end;
                continue;
            }
            lineWidth += wordWidth;
            i = end;
        }
        emit(g, lineStart, g.size(), pl.baseSize);
    }
    return out;
}

Vec2 TextLayout::RunOrigin(size_t lineIndex, size_t runIndex, Vec2 min, Vec2 size) const {
    const Line& line = lines_[lineIndex];
    // y grows upward. A block 40 high in a rectangle 100 high with min.y 0 has its top at 100, 70
    // or 40 for upper, middle and lower.
    float top = min.y + size.y;
    switch (VerticalPart(alignment_)) {
        case 1: top = min.y + (size.y + height_) * 0.5f; break;
        case 2: top = min.y + height_; break;
        default: break;
    }
    const float lineTop = top - lineTops_[lineIndex];
    // Half of the line box's spare height goes above the ascent: lineTop 100, height 40, ascent 24
    // and descent 8 give 100 - 4 - 24 = 72.
    const float baseline = lineTop - (line.height - (line.ascent + line.descent)) * 0.5f - line.ascent;
    float x = min.x;
    switch (HorizontalPart(alignment_)) {
        case 1: x = min.x + (size.x - line.width) * 0.5f; break;
        case 2: x = min.x + size.x - line.width; break;
        default: break;
    }
    return {x + line.runs[runIndex].x, baseline};
}

}  // namespace Engine
