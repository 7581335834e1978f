#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

// Measures the frame rate on real time and keeps the last ten measurements. The label it can
// show is worked out here; the interface layer draws it.
class ShowFPS : public Engine::Behaviour {
public:
    struct Label {
        std::string text;
        int fontSize = 0;
        Engine::Color color;
        // Screen pixels from the top-left corner.
        float left = 0, top = 0, width = 0, height = 0;
    };

    int fontSize = 16;
    bool IsShow = false;
    float Value = 0;
    float updateInterval = 0.1f;
    float lastInterval = 0;
    int frames = 0;
    std::vector<float> Values;

    // Value while nothing is stored; otherwise the mean of the stored values, each cut to a whole
    // number first.
    float AvgValue() const;
    // One frame's measurement at `now` seconds of real time since start-up.
    void Measure(double now);

    // The label at this screen height, or none when it is not shown.
    std::optional<Label> CurrentLabel() const;
    static Label MakeLabel(float value, int renderFrameInterval, int screenHeight, int fontSize);

protected:
    void Update() override;
};
