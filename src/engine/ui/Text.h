#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

// A text in the node's rectangle: size in canvas units, one of nine alignments, wrapping,
// "<size=N>" markup and line breaks (see TextLayout). Texts do not take pointer hits unless
// told to, so a label never hides the button behind it.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    // Called with the node and the text each time a text element becomes enabled (the first
    // time right after its template is built), so the game can translate texts as they show.
    using ShownHook = std::function<void(Node&, std::string&)>;
    static void SetShownHook(ShownHook hook);

    const std::string& GetText() const { return text_; }
    // These mark the node's layout dirty when they change what the text measures.
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { Change(fontSize_, size > 0 ? size : fontSize_); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { Drawable::Change(alignment_, a); }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { Change(wrap_, on); }
    bool RichText() const { return richText_; }
    void SetRichText(bool on) { Change(richText_, on); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { Change(lineSpacing_, s > 0 ? s : 1); }

    // The lines as they are drawn at the node's present width.
    const TextLayout& Layout() const;
    // The size the text wants: its widest line unwrapped, and its height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Draw(Renderer& renderer) override;
    // Around the runs as drawn, which may reach past the node's rectangle.
    DrawExtent Extent() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const TextLayout& LayoutFor(float width, bool wrap) const;
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkLayoutDirty();
        Changed();
    }
    void MarkLayoutDirty();

    std::string text_;
    float fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1;

    struct Cache {
        std::string text;
        TextLayout::Settings settings;
        const FontMetrics* metrics = nullptr;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
    mutable Cache unwrapped_;
};

}  // namespace Engine
