#pragma once

#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/PropList.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "engine/ui/Window.h"

namespace Engine {

class Slider;
class WindowRegistry;

// The back-end's own check scene ("Windows/Window_Showcase"): every kind of element the
// toolkit has, a few cards of the generated art, and three marks at the lower-left corner that
// a screenshot test reads (a red square, a white square at half alpha over black, a white
// label on black). The app shows it until the game's start-up takes over.
class ShowcaseWindow : public Window {
public:
    static constexpr int WindowId = 1;
    static constexpr const char* Path = "Windows/Window_Showcase";
    static void Register(WindowRegistry& registry);

    struct RowProps : Props {
        PropText txtLabel{*this, "Label"};
        PropColor colDot{*this, "Dot"};
    };
    struct ShowcaseProps : Props {
        PropText txtFrame{*this, "Panel/Frame"};
        PropFill fillRadial{*this, "Panel/Radial"};
        PropSlider sldValue{*this, "Panel/Slider"};
        PropInteractable interDisabled{*this, "Panel/Buttons/Disabled"};
        PropText txtPlay{*this, "Panel/Buttons/Play/Label"};
        PropList<RowProps> rows{*this, "Panel/List/Viewport/Content"};
    };

    ShowcaseProps props;
    PropClick btnPlay{*this, "Panel/Buttons/Play", [this] { OnPlay(); }};
    PropElement<Slider> slider{*this, "Panel/Slider"};
    PropNode trmPanel{*this, "Panel"};

    Props* GetProps() override { return &props; }
    void Init() override;
    void Open(const WindowMsgPtr& msg) override;
    int Plays() const { return plays_; }

protected:
    void Update() override;

private:
    void OnPlay();
    int plays_ = 0;
};

}  // namespace Engine
