#pragma once

#include <memory>
#include <string_view>

namespace Engine {

// How big text is, in canvas units, for the interface's one font. The back-end installs the
// real font's metrics; until then (and in headless tests) an approximation of DejaVu Sans
// stands in, so layout does not depend on a font file.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // Above the baseline, below it (positive), and from one baseline to the next.
    virtual float Ascent(float size) const = 0;
    virtual float Descent(float size) const = 0;
    virtual float LineHeight(float size) const = 0;
    // The advance of a UTF-8 text on one line.
    virtual float Width(std::string_view utf8, float size) const = 0;

    static const FontMetrics& Current();
    // Null puts the approximation back.
    static void SetCurrent(std::shared_ptr<const FontMetrics> metrics);
};

// Per-character widths of DejaVu Sans by class of character; exact enough to lay out texts
// the way the real font would within a few per cent.
class ApproximateFontMetrics : public FontMetrics {
public:
    float Ascent(float size) const override { return size * 0.928f; }
    float Descent(float size) const override { return size * 0.236f; }
    float LineHeight(float size) const override { return size * 1.164f; }
    float Width(std::string_view utf8, float size) const override;
};

}  // namespace Engine
