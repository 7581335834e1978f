/*
 * Wraps element properties as core tweens by handing over functions that go through the element's
 * public methods, so a tween step has the same effects as a direct call. These functions hold a
 * plain pointer to the element, which is why the element is also passed as the tween's owner.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine::UiTweens {

// Each element owns its tween, and a tween never steps once its owner has ended, so the
// getters and setters may hold the element itself.

TweenHandle Colour(Graphic& graphic, Color to, double duration) {
    Graphic* g = &graphic;
    return Tweens::Colour(Owner(graphic), [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, duration);
}

TweenHandle Fade(Graphic& graphic, float alpha, double duration) {
    Graphic* g = &graphic;
    return Tweens::Alpha(Owner(graphic), [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, alpha, duration);
}

TweenHandle GroupAlpha(CanvasGroup& group, float alpha, double duration) {
    CanvasGroup* g = &group;
    return Tweens::Float(Owner(group), [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

TweenHandle FillAmount(Image& image, float to, double duration) {
    Image* i = &image;
    return Tweens::Float(Owner(image), [i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration);
}

TweenHandle SliderValue(Slider& slider, float to, double duration) {
    Slider* s = &slider;
    return Tweens::Float(Owner(slider), [s] { return s->Value(); }, [s](float v) { s->SetValue(v); }, to, duration);
}

// Takes no getter, since the text shown beforehand plays no part. Steps go through SetText, so the
// layout is marked dirty as the visible part grows and a wrapped text may gain lines during the
// tween.
TweenHandle Reveal(Text& text, std::string full, double duration, bool richText) {
    Text* t = &text;
    return Tweens::Text(Owner(text), [t](const std::string& s) { t->SetText(s); }, std::move(full), duration, richText);
}

}  // namespace Engine::UiTweens
