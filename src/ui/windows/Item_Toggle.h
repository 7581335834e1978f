#pragma once

#include <functional>

#include "engine/ui/PropClick.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

// An on/off switch inside a window's props (bound at its "Tog" element): the "On" and "Off"
// pictures always show the value. A switch that needs confirming reports its value only
// through Confirm; any other reports each click at once.
class Item_Toggle : public Engine::Props {
public:
    Engine::PropActive actOn{*this, "On"};
    Engine::PropActive actOff{*this, "Off"};
    Engine::PropClick btnClick{*this, ""};

    bool isOn = false;
    bool isNeedConfirm = false;
    // The value given at set-up.
    bool tmpOn = false;
    // Commits the owning window's props.
    std::function<void()> OnCommit;
    std::function<void(bool)> OnChange;

    void Set(bool on, std::function<void()> onCommit, std::function<void(bool)> onChange, bool needConfirm);
    void OnClick();
    bool IsChange() const { return isOn != tmpOn; }
    void Confirm();
    // A new value without reporting it.
    void SetOn(bool on);
    void RefreshUI();

private:
    void ShowValue();
    void RunCommit();
};
