#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RecordingRenderer.h"

// Metrics with round numbers, so that tests can state exact layouts: every character is half
// the size wide, the ascent 0.8 and the descent 0.2 of the size, lines one size apart.
class FixedMetrics : public Engine::FontMetrics {
public:
    float Ascent(float size) const override { return size * 0.8f; }
    float Descent(float size) const override { return size * 0.2f; }
    float LineHeight(float size) const override { return size; }
    float Width(std::string_view utf8, float size) const override {
        size_t n = 0;
        for (char c : utf8)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
        return static_cast<float>(n) * size * 0.5f;
    }
};

// A world with a 1080 x 1920 canvas, a test clock, fixed font metrics and a recording renderer.
struct UiFixture {
    Engine::World world;
    Engine::TestClock clock{world};
    Engine::RecordingRenderer renderer;

    UiFixture() { Engine::FontMetrics::SetCurrent(std::make_shared<FixedMetrics>()); }
    ~UiFixture() { Engine::FontMetrics::SetCurrent(nullptr); }

    // A node with an explicit canvas rectangle: lower-left corner and size, under `parent`
    // (the canvas when null).
    Engine::Node& Box(const std::string& name, float x, float y, float w, float h, Engine::Node* parent = nullptr) {
        Engine::Node& n = world.CreateNode(name, parent);
        n.SetAnchors({0, 0}, {0, 0});
        n.SetPivot({0, 0});
        n.SetSizeDelta({w, h});
        n.SetAnchoredPosition({x, y});
        return n;
    }

    void Frame() {
        clock.Step();
        renderer.Clear();
        world.Draw(renderer);
    }
};
