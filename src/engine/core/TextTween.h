#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Tween.h"

namespace Engine {

// The first `shown` characters of a text: whole UTF-8 characters, and with rich text every
// markup tag ("<size=54>", "</size>") comes along whole without counting as a character.
std::string RevealText(std::string_view text, size_t shown, bool richText);
// How many characters RevealText counts in the text.
size_t RevealLength(std::string_view text, bool richText);

// Reveals a text character by character: at each step the setter gets the share of the text
// (rounded to whole characters) that the eased time share gives.
class TextTween : public Tween {
public:
    using Setter = std::function<void(const std::string&)>;
    TextTween(std::string text, bool richText, Setter set)
        : text_(std::move(text)), richText_(richText), set_(std::move(set)), length_(RevealLength(text_, richText_)) {}

protected:
    void Apply(double loopTime, int loopIndex, bool) override;

private:
    std::string text_;
    bool richText_;
    Setter set_;
    size_t length_;
    size_t lastShown_ = static_cast<size_t>(-1);
};

}  // namespace Engine
