#include "engine/ui/UiTweens.h"

#include "engine/core/Handle.h"
#include "engine/core/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine::UiTweens {

TweenHandle Colour(Graphic& graphic, Color to, double duration) {
    Handle<Graphic> g(graphic);
    return Tweens::Colour(Owner(graphic), [g] { return g ? g->GetColor() : Color{}; },
                          [g](Color c) {
                              if (g) g->SetColor(c);
                          },
                          to, duration);
}

TweenHandle Fade(Graphic& graphic, float alpha, double duration) {
    Handle<Graphic> g(graphic);
    return Tweens::Alpha(Owner(graphic), [g] { return g ? g->GetColor() : Color{}; },
                         [g](Color c) {
                             if (g) g->SetColor(c);
                         },
                         alpha, duration);
}

TweenHandle GroupAlpha(CanvasGroup& group, float alpha, double duration) {
    Handle<CanvasGroup> h(group);
    return Tweens::Float(Owner(group), [h] { return h ? h->Alpha() : 0.0f; },
                         [h](float a) {
                             if (h) h->SetAlpha(a);
                         },
                         alpha, duration);
}

TweenHandle FillAmount(Image& image, float to, double duration) {
    Handle<Image> h(image);
    return Tweens::Float(Owner(image), [h] { return h ? h->FillAmount() : 0.0f; },
                         [h](float v) {
                             if (h) h->SetFillAmount(v);
                         },
                         to, duration);
}

TweenHandle SliderValue(Slider& slider, float to, double duration) {
    Handle<Slider> h(slider);
    return Tweens::Float(Owner(slider), [h] { return h ? h->Value() : 0.0f; },
                         [h](float v) {
                             if (h) h->SetValue(v);
                         },
                         to, duration);
}

TweenHandle Reveal(Text& text, std::string full, double duration, bool richText) {
    Handle<Text> h(text);
    return Tweens::Text(Owner(text),
                        [h](const std::string& s) {
                            if (h) h->SetText(s);
                        },
                        std::move(full), duration, richText);
}

}  // namespace Engine::UiTweens
