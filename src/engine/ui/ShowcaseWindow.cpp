/*
 * Fills the check window with sample data and keeps some of it moving. Init adds the rows and ties
 * the slider to the radial fill, Open sets the starting values, and Update rewrites the frame line
 * each time it runs. Each of these changes the props record first; outside Init's row set-up,
 * CommitProps follows the change.
 */
#include "engine/ui/ShowcaseWindow.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WindowRegistry.h"

namespace Engine {

void ShowcaseWindow::Register(WindowRegistry& registry) { registry.Register<ShowcaseWindow>(WindowId, Path); }

void ShowcaseWindow::Init() {
    static const Color dots[2] = {{0.24f, 0.5f, 0.9f, 1}, {0.24f, 0.75f, 0.36f, 1}};
    for (int i = 0; i < 8; ++i) {
        RowProps& row = props.rows.Add();
        row.txtLabel = "Row " + std::to_string(i + 1);
        // Colours alternate: i = 0 gives "Row 1" the first dot, i = 1 gives "Row 2" the second.
        row.colDot = dots[i % 2];
    }
    if (slider) {
        // The slider drives the star: a quick look that input, listeners and commits meet.
        (void)slider->OnValueChanged()
            .Connect(Owner(*this), [this](float v) {
                props.fillRadial = v;
                CommitProps();
            })
            .Release();
    }
}

void ShowcaseWindow::Open(const WindowMsgPtr& msg) {
    Window::Open(msg);
    props.interDisabled = false;
    props.sldValue = 0.6f;
    // Given the slider's value by hand, since Slider::SetValue tells no listener.
    props.fillRadial = 0.6f;
    CommitProps();
}

void ShowcaseWindow::OnPlay() {
    ++plays_;
    props.txtPlay = "Play " + std::to_string(plays_);
    CommitProps();
}

void ShowcaseWindow::Update() {
    const bool portrait = GetWorld().Screen().IsPortrait();
    // The space after the last hex escape ends it; a hex digit there would be read as part of the
    // escape.
    props.txtFrame = "Frame " + std::to_string(GetWorld().Clock().FrameCount()) + (portrait ? " \xC2\xB7 portrait" : " \xC2\xB7 landscape");
    CommitProps();
}

}  // namespace Engine
