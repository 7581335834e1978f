/*
 * Runs tweens on a group, an image and a text with a stepped clock, and checks their values
 * halfway, at the end and after the element is destroyed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

TEST(UiTweensTest, ElementTweensReachTheirValueAndEndWithTheElement) {
    UiFixture f;
    Node& n = f.world.CreateNode("Panel");
    auto* group = n.Add<CanvasGroup>();
    auto* img = n.Add<Image>();
    auto* text = n.Add<Text>();
    UiTweens::GroupAlpha(*group, 0, 1.0).SetEase(Ease::Linear);
    UiTweens::Fade(*img, 0.5f, 1.0).SetEase(Ease::Linear);
    UiTweens::Reveal(*text, "...", 1.0).SetEase(Ease::Linear);
    // Linear easing makes half the time half the way: the group goes from 1 to 0.5 and the image's
    // alpha from 1 to 0.75. One frame changes them by about 0.017 and 0.008, which the tolerances
    // allow for.
    f.clock.Advance(0.5 + 1.0 / 60);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(img->GetColor().a, 0.75f, 0.02f);
    EXPECT_EQ(img->GetColor().r, 1.0f) << "a fade leaves the colour alone";
    f.clock.Advance(1.0);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(text->GetText(), "...");

    auto handle = UiTweens::Colour(*img, Color::Red(), 1.0);
    f.clock.Step();
    img->Destroy();
    f.clock.Step(120);  // the element's end ends its tween: nothing runs on freed memory
    EXPECT_FALSE(handle.IsActive());
}
