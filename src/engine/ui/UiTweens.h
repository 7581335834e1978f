#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/TweenHandle.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Text;

// Tweens of the toolkit's elements, made on the core's setter tweens: owned by, and with as
// target, the element they change, so they end with it and KillTarget(element) stops them.
namespace UiTweens {

TweenHandle Colour(Graphic& graphic, Color to, double duration);
// The colour's alpha alone.
TweenHandle Fade(Graphic& graphic, float alpha, double duration);
TweenHandle GroupAlpha(CanvasGroup& group, float alpha, double duration);
TweenHandle FillAmount(Image& image, float to, double duration);
// Silent, as code sets a slider.
TweenHandle SliderValue(Slider& slider, float to, double duration);
// Shows `text` character by character from empty.
TweenHandle Reveal(Text& text, std::string full, double duration, bool richText = true);

}  // namespace UiTweens
}  // namespace Engine
