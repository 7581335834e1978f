/*
 * Binds a calendar cell to a day and derives its look and its response to taps from that day's
 * state.
 */
#include "ui/windows/Item_Day.h"

#include <string>
#include <utility>

#include "progress/DailyChallengeLevel.h"

void Item_Day::Set(DailyChallengeLevel* info, std::function<void()> onSelect) {
    Info = info;
    OnSelect = std::move(onSelect);
    // The handler holds this, so the cell must stay at the same address while it can be clicked.
    btnClick = [this] { OnClick(); };
    RefreshUI();
}

void Item_Day::RefreshUI() {
    actSelf = Info != nullptr;
    // Only the hiding applies to an empty cell; its other values stay as they were.
    if (Info == nullptr) return;
    txtDay = std::to_string(Info->day);
    const bool future = Info->IsFuture();
    actBack = !future;
    colDay = future ? FutureDay : PlayableDay;
    actSelected = Info->selected;
    colBack = Info->selected ? SelectedBack : OtherBack;
    actMedal = Info->completed;
}

void Item_Day::OnClick() {
    if (Info == nullptr || Info->IsFuture()) return;
    if (OnSelect) OnSelect();
}
