#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// A text broken into lines and runs of one size each. Markup, when rich text is on:
// "<size=N>" ... "</size>" (nesting) sets the size in canvas units; any other tag, or a
// malformed one, is shown as it stands. "\n" breaks the line. With wrapping, lines break
// between words to fit the width, and a word longer than the width breaks between characters.
class TextLayout {
public:
    struct Settings {
        float fontSize = 32;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        bool richText = true;
        float lineSpacing = 1;
        float width = 0;  // the wrapping width; 0 or less never wraps
    };
    struct Run {
        std::string text;
        float size = 0;
        float x = 0;  // from the line's start
        float width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
        float ascent = 0;
        float descent = 0;
        float height = 0;  // the line box, line spacing applied
    };

    static TextLayout Build(std::string_view text, const Settings& settings, const FontMetrics& metrics);

    const std::vector<Line>& Lines() const { return lines_; }
    // The widest line, and the lines' heights summed.
    float Width() const { return width_; }
    float Height() const { return height_; }

    // Where run `run` of line `line` starts on its baseline in a rectangle whose lower-left
    // corner is `min`, aligned as the settings said.
    Vec2 RunOrigin(size_t line, size_t run, Vec2 min, Vec2 size) const;

private:
    std::vector<Line> lines_;
    std::vector<float> lineTops_;  // from the top of the text block, downward
    float width_ = 0;
    float height_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine
