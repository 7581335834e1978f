#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiRenderer.h"

namespace Engine {

// Keeps every draw call instead of drawing, so a headless test can read what a frame shows.
class RecordingRenderer : public UiRenderer {
public:
    struct Call {
        enum class Kind { Quad, Triangles, Text } kind = Kind::Quad;
        const Texture* texture = nullptr;
        std::vector<UiVertex> vertices;  // text: the run's box corners on the canvas
        Color color;
        std::string text;
        float fontSize = 0;
        std::optional<Rect> clip;
        // The canvas rectangle around the vertices.
        Rect Bounds() const;
    };

    void DrawQuad(const Texture* texture, const std::array<UiVertex, 4>& corners, Color color) override;
    void DrawTriangles(const Texture* texture, const std::vector<UiVertex>& vertices, Color color) override;
    void DrawText(std::string_view text, float fontSize, Vec2 origin, float width, const Affine& placement,
                  Color color) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // The text calls joined in order, for tests that read what a frame says.
    std::string AllText() const;

private:
    std::vector<Call> calls_;
};

}  // namespace Engine
