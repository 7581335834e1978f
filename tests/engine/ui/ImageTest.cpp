#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

struct ImageTest : ::testing::Test, UiFixture {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(256, 256);
    // A 100 x 60 sprite at (20, 10) with insets left 10, top 20, right 30, bottom 5.
    SpriteRef sliced = std::make_shared<const Sprite>("panel", texture, Sprite::PixelRect{20, 10, 100, 60}, Sprite::Border{10, 20, 30, 5});

    Image& MakeImage(float w, float h) {
        Node& n = Box("Image", 100, 200, w, h);
        auto* img = n.Add<Image>();
        img->SetSprite(sliced);
        return *img;
    }
    float Area(const std::vector<UiVertex>& v, size_t from, size_t count) {
        float a = 0;
        for (size_t i = from; i + 2 < from + count; i += 3) {
            const Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        }
        return a;
    }
};

}  // namespace

TEST_F(ImageTest, SimpleImageMapsTheSpriteOntoTheRectangle) {
    MakeImage(200, 120);
    Frame();
    ASSERT_EQ(renderer.Calls().size(), 1u);
    const auto& c = renderer.Calls()[0];
    EXPECT_EQ(c.texture, texture.get());
    // Bottom-left of the rectangle shows the sprite's bottom-left texel (the texture's y grows down).
    EXPECT_EQ(c.vertices[0].position, Vec2(100, 200));
    EXPECT_EQ(c.vertices[0].uv, Vec2(20, 70));
    EXPECT_EQ(c.vertices[2].position, Vec2(300, 320));
    EXPECT_EQ(c.vertices[2].uv, Vec2(120, 10));
}

TEST_F(ImageTest, SlicedImageKeepsItsCornersAndShrinksThemWhenTooSmall) {
    Image& img = MakeImage(400, 300);
    img.SetType(ImageType::Sliced);
    Frame();
    ASSERT_EQ(renderer.Calls().size(), 9u);
    // The top-right corner cell: 30 wide, 20 high, at the rectangle's top-right.
    const Rect corner = renderer.Calls()[8].Bounds();
    EXPECT_EQ(corner, Rect(470, 480, 30, 20));
    EXPECT_EQ(renderer.Calls()[8].vertices[2].uv, Vec2(120, 10));
    EXPECT_EQ(renderer.Calls()[8].vertices[0].uv, Vec2(90, 30));
    // The middle stretches: 400 - 10 - 30 wide, 300 - 5 - 20 high.
    EXPECT_EQ(renderer.Calls()[4].Bounds(), Rect(110, 205, 360, 275));

    // Narrower than the left and right insets together: they shrink alike and the middle column goes.
    img.GetNode().SetSizeDelta({20, 300});
    Frame();
    ASSERT_EQ(renderer.Calls().size(), 6u);
    EXPECT_FLOAT_EQ(renderer.Calls()[0].Bounds().width, 5);   // 10 * 20 / 40
    EXPECT_FLOAT_EQ(renderer.Calls()[1].Bounds().width, 15);  // 30 * 20 / 40
}

TEST_F(ImageTest, HorizontalAndVerticalFillsShowTheirShareFromTheOrigin) {
    Image& img = MakeImage(200, 100);
    img.SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect bounds;
        Vec2 uvBottomLeft;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {100, 200, 50, 100}, {20, 70}},
        {FillMethod::Horizontal, 1, 0.25f, {250, 200, 50, 100}, {95, 70}},
        {FillMethod::Vertical, 0, 0.5f, {100, 200, 200, 50}, {20, 70}},
        {FillMethod::Vertical, 1, 0.5f, {100, 250, 200, 50}, {20, 40}},
    };
    for (const auto& c : cases) {
        img.SetFillMethod(c.method);
        img.SetFillOrigin(c.origin);
        img.SetFillAmount(c.amount);
        Frame();
        ASSERT_EQ(renderer.Calls().size(), 1u);
        EXPECT_EQ(renderer.Calls()[0].Bounds(), c.bounds);
        EXPECT_EQ(renderer.Calls()[0].vertices[0].uv, c.uvBottomLeft);
    }
    img.SetFillAmount(0);
    Frame();
    EXPECT_TRUE(renderer.Calls().empty());
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRectangle) {
    Image& img = MakeImage(200, 100);
    img.SetType(ImageType::Filled);
    img.SetFillMethod(FillMethod::Radial360);
    for (int origin = 0; origin < 4; ++origin) {
        for (float amount : {0.1f, 0.25f, 0.5f, 0.8f}) {
            img.SetFillOrigin(origin);
            img.SetFillAmount(amount);
            Frame();
            ASSERT_EQ(renderer.Calls().size(), 1u);
            const auto& v = renderer.Calls()[0].vertices;
            // A sweep from an edge's middle covers area in proportion on a rectangle only at
            // quarter steps; in between, the covered area lies between the neighbouring quarters.
            const float area = Area(v, 0, v.size());
            const float lo = std::floor(amount * 4) / 4 * 20000, hi = std::ceil(amount * 4) / 4 * 20000;
            EXPECT_GE(area, lo - 1) << origin << " " << amount;
            EXPECT_LE(area, hi + 1) << origin << " " << amount;
        }
    }
    // From the bottom, clockwise, a quarter is the lower-left quarter of the rectangle.
    img.SetFillOrigin(0);
    img.SetFillAmount(0.25f);
    Frame();
    EXPECT_EQ(renderer.Calls()[0].Bounds(), Rect(100, 200, 100, 50));
    img.SetFillClockwise(false);
    Frame();
    EXPECT_EQ(renderer.Calls()[0].Bounds(), Rect(200, 200, 100, 50));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideAndNoSpriteFillsWithColour) {
    Image& img = MakeImage(300, 300);
    img.SetPreserveAspect(true);
    Frame();
    // 100 x 60 scaled by 3 to 300 x 180, centred.
    EXPECT_EQ(renderer.Calls()[0].Bounds(), Rect(100, 260, 300, 180));

    img.SetSprite(nullptr);
    img.SetColor({1, 0, 0, 1});
    Frame();
    ASSERT_EQ(renderer.Calls().size(), 1u);
    EXPECT_EQ(renderer.Calls()[0].texture, nullptr);
    EXPECT_EQ(renderer.Calls()[0].Bounds(), Rect(100, 200, 300, 300));
    EXPECT_EQ(renderer.Calls()[0].color, Color(1, 0, 0, 1));
}
