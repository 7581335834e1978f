/*
 * Binds the win window's result figures as ready-made texts, so formatting happens before
 * assignment. The continue button's caption is a prop too and can change.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_GameWin : Engine::Props {
    Engine::PropText txtScore{*this, "Content/Info/Score/Text"};
    Engine::PropText txtTime{*this, "Content/Info/Time/Text"};
    Engine::PropText txtMove{*this, "Content/Info/Move/Text"};
    Engine::PropText txtTodayBestScore{*this, "Content/Info/TodayBest/Text"};
    Engine::PropText txtBestScore{*this, "Content/Info/Best/Text"};
    Engine::PropText txtBtnContinue{*this, "Content/BtnContinue/Text"};
};
