/*
 * Counts frames over short windows of unscaled time, stores each window's rate and builds the
 * label text and placement from the latest.
 */
#include "foundation/scene/ShowFPS.h"

#include <charconv>
#include <cmath>

#include "engine/core/World.h"

// Stored values 59.9 and 60.2 give (59 + 60) / 2 = 59.5.
float ShowFPS::AvgValue() const {
    if (Values.empty()) return Value;
    double sum = 0;
    for (float v : Values) sum += std::trunc(v);
    return static_cast<float>(sum / static_cast<double>(Values.size()));
}

void ShowFPS::Measure(double now) {
    ++frames;
    const float t = static_cast<float>(now);
    // With frames 0.03 s apart and an interval of 0.1, the fourth frame, at 0.12, closes the
    // window: 4 / 0.12 = 33.3.
    if (t > lastInterval + updateInterval) {
        Value = static_cast<float>(frames) / (t - lastInterval);
        if (Values.size() >= 10) Values.erase(Values.begin());
        Values.push_back(Value);
        frames = 0;
        lastInterval = t;
    }
}

void ShowFPS::Update() { Measure(GetWorld().Clock().UnscaledTime()); }

std::optional<ShowFPS::Label> ShowFPS::CurrentLabel() const {
    if (!IsShow) return std::nullopt;
    return MakeLabel(Value, GetWorld().App().RenderFrameInterval(), GetWorld().Screen().Height(), fontSize);
}

ShowFPS::Label ShowFPS::MakeLabel(float value, int renderFrameInterval, int screenHeight, int fontSize) {
    // Sizes scale from a height of 640: at 1280, k is 2 and font size 16 becomes 32. The top stays
    // 100 unscaled pixels above the bottom edge.
    const float k = static_cast<float>(screenHeight) / 640.0f;
    Label label;
    label.fontSize = static_cast<int>(k * static_cast<float>(fontSize));
    label.color = value < 30 ? Engine::Color::Red() : Engine::Color::Green();
    char buf[64];
    // Even the largest float needs only 42 characters here, so the buffer cannot run out.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    label.text = "fps " + std::string(buf, res.ptr) + " int " + std::to_string(renderFrameInterval);
    label.left = k * 100;
    label.top = static_cast<float>(screenHeight) - 100;
    label.width = k * 100;
    label.height = k * 20;
    return label;
}
