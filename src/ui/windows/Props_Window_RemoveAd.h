/*
 * Ties the parts of a window layout to typed members, each built with *this and the path of its
 * part. Three numbered choices, 1 weekly, 2 monthly and 3 yearly, share one shape of price and
 * selected mark; only 2 and 3 also have an origin text.
 */
#pragma once

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

struct Props_Window_RemoveAd : Engine::Props {
    Engine::PropText txtItem2Name{*this, "Content/Info/Items/2/Text"};
    Engine::PropText txtItem3Name{*this, "Content/Info/Items/3/Text"};
    Engine::PropText txtWeeklyPrice{*this, "Content/Info/Selects/1/Price"};
    Engine::PropActive actWeeklySelected{*this, "Content/Info/Selects/1/Selected"};
    Engine::PropText txtMonthlyPrice{*this, "Content/Info/Selects/2/Price"};
    Engine::PropText txtMonthlyOrigin{*this, "Content/Info/Selects/2/Origin"};
    Engine::PropActive actMonthlySelected{*this, "Content/Info/Selects/2/Selected"};
    Engine::PropText txtYearlyPrice{*this, "Content/Info/Selects/3/Price"};
    Engine::PropText txtYearlyOrigin{*this, "Content/Info/Selects/3/Origin"};
    Engine::PropActive actYearlySelected{*this, "Content/Info/Selects/3/Selected"};
    Engine::PropText txtTip{*this, "Content/Tip"};
    // Has the same path as txtTip: one member is for the words, the other for whether that same
    // node shows, so a renamed node must be changed in both.
    Engine::PropActive actTip{*this, "Content/Tip"};
    Engine::PropActive actLegal{*this, "Content/Legal"};
    // A choice whose entry or product the tables lack is not offered, nor is the buy when none is.
    Engine::PropActive actWeekly{*this, "Content/Info/Selects/1"};
    Engine::PropActive actMonthly{*this, "Content/Info/Selects/2"};
    Engine::PropActive actYearly{*this, "Content/Info/Selects/3"};
    Engine::PropActive actBuy{*this, "Content/BtnBuy"};
};
