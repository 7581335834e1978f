#pragma once

#include <memory>

#include "engine/ui/FontMetrics.h"

namespace Engine {

class TtfFont;

// The interface font's true metrics, measured at the reference size and scaled, so that
// layouts do not depend on the window's pixel size.
class TtfFontMetrics : public FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<TtfFont> font);

    float Ascent(float size) const override { return ascent_ * size; }
    float Descent(float size) const override { return descent_ * size; }
    float LineHeight(float size) const override { return lineSkip_ * size; }
    float Width(std::string_view utf8, float size) const override;

private:
    std::shared_ptr<TtfFont> font_;
    float ascent_ = 0.928f;
    float descent_ = 0.236f;
    float lineSkip_ = 1.164f;
};

}  // namespace Engine
