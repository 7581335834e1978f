#pragma once

#include <functional>

#include "engine/ui/PropClick.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

class DailyChallengeLevel;

// One cell of the daily-challenge calendar: the day number, its back in the colour of the
// selection, the ring of the selected day and the medal of a solved day. A cell without a day
// hides; a future day shows grey and takes no taps.
class Item_Day : public Engine::Props {
public:
    Engine::PropActive actSelf{*this, ""};
    Engine::PropActive actBack{*this, "Back"};
    Engine::PropActive actSelected{*this, "Selected"};
    Engine::PropColor colBack{*this, "Back"};
    Engine::PropActive actMedal{*this, "Medal"};
    Engine::PropText txtDay{*this, "Text"};
    Engine::PropColor colDay{*this, "Text"};
    Engine::PropClick btnClick{*this, ""};

    static constexpr Engine::Color SelectedBack{47.0f / 255.0f, 47.0f / 255.0f, 249.0f / 255.0f, 1.0f};
    static constexpr Engine::Color OtherBack{0.0f, 0.0f, 0.0f, 0.4f};
    static constexpr Engine::Color FutureDay{1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f};
    static constexpr Engine::Color PlayableDay{1.0f, 1.0f, 1.0f, 1.0f};

    // The day shown, or null; it belongs to a month of the daily challenge, which outlives the
    // calendar's showing of it.
    DailyChallengeLevel* Info = nullptr;
    std::function<void()> OnSelect;

    void Set(DailyChallengeLevel* info, std::function<void()> onSelect);
    // Assigns the values; the window's commit draws them.
    void RefreshUI();
    void OnClick();
};
