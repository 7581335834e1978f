/*
 * Keeps one boolean, mirrors it onto two opposite pictures and then asks the owner to commit. Set
 * also records the starting value, against which IsChange compares: on, then two clicks, counts as
 * unchanged.
 */
#include "ui/windows/Item_Toggle.h"

void Item_Toggle::Set(bool on, std::function<void()> onCommit, std::function<void(bool)> onChange, bool needConfirm) {
    tmpOn = isOn = on;
    isNeedConfirm = needConfirm;
    OnCommit = std::move(onCommit);
    OnChange = std::move(onChange);
    btnClick = [this] { OnClick(); };
    ShowValue();
    RunCommit();
}

void Item_Toggle::OnClick() {
    isOn = !isOn;
    ShowValue();
    RunCommit();
    // Runs after the commit, so the listener reacts to a switch already showing the new value.
    if (!isNeedConfirm && OnChange) OnChange(isOn);
}

void Item_Toggle::Confirm() {
    if (OnChange) OnChange(isOn);
}

void Item_Toggle::SetOn(bool on) {
    isOn = on;
    ShowValue();
    RunCommit();
}

void Item_Toggle::RefreshUI() {
    ShowValue();
    RunCommit();
}

void Item_Toggle::ShowValue() {
    actOn = isOn;
    actOff = !isOn;
}

void Item_Toggle::RunCommit() {
    if (OnCommit) OnCommit();
}
