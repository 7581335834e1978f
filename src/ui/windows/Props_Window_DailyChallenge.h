/*
 * Binds the daily challenge window in three areas: the calendar with its day list and month
 * buttons, the medal progress, and the bottom bar for the current day.
 */
#pragma once

#include "engine/ui/PropList.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "ui/windows/Item_Day.h"

struct Props_Window_DailyChallenge : Engine::Props {
    /* One Item_Day per calendar day element, held as a list and not as named props. */
    Engine::PropList<Item_Day> items{*this, "Content/Calendar/Content/Days"};
    Engine::PropActive actBtnNext{*this, "Content/Calendar/Top/BtnNext"};
    Engine::PropActive actBtnPre{*this, "Content/Calendar/Top/BtnPre"};
    Engine::PropText txtMonth{*this, "Content/Calendar/Top/Title"};
    Engine::PropSlider sldProgress{*this, "Content/Medal/Progress"};
    /* The three medal lights are independent switches, so whoever fills the window sets each one. */
    Engine::PropActive actMedalLight1{*this, "Content/Medal/1/Light"};
    Engine::PropActive actMedalLight2{*this, "Content/Medal/2/Light"};
    Engine::PropActive actMedalLight3{*this, "Content/Medal/3/Light"};
    Engine::PropText txtTotalProgress{*this, "Content/Medal/3/Text"};
    Engine::PropText txtTotalMedalCount{*this, "Content/Bottom/Total"};
    Engine::PropActive actCurrentMedal{*this, "Content/Bottom/Current/Medal"};
    Engine::PropText txtCurrentDate{*this, "Content/Bottom/Current/Date"};
    Engine::PropText txtCurrentTip{*this, "Content/Bottom/Current/Tip"};
    /* Play and replay are separate elements; nothing here makes them exclude each other. */
    Engine::PropActive actBtnPlay{*this, "Content/Bottom/BtnPlay"};
    Engine::PropActive actBtnRePlay{*this, "Content/Bottom/BtnRePlay"};
};
