/*
 * Draws one month of daily challenges and passes the player's choices to the
 * DailyChallengeManager. Show binds a month's days to the cells, then RefreshUI draws what depends
 * on the selected day and commits the props. The manager holds the selected month and day, while
 * shown_ remembers which month the cells were bound to. The manager's Changed signal leads to
 * OnDailyChanged, which compares the two and rebinds when they differ.
 */
#include "ui/windows/Window_DailyChallenge.h"

#include <string>

#include "client/Client.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "progress/DailyChallengeManager.h"
#include "ui/windows/UIHelper.h"

namespace {

// A claimed medal has its cover pushed aside and tilted; any other has it upright at
// CoverPosition.
constexpr Engine::Vec3 ClaimedCoverPosition{35, 12, 0};
constexpr float ClaimedCoverRotation = -25;
constexpr Engine::Vec3 CoverPosition{0, 22, 0};

std::string LocalMonthName(int month) { return GameUtil::Localize(GameUtil::MonthName(month)); }

}  // namespace

// Looked up afresh at each use and null without a client, so every caller tests it.
DailyChallengeManager* Window_DailyChallenge::Daily() { return Client::Inst ? Client::Inst->DailyChallenge : nullptr; }

void Window_DailyChallenge::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title", "Content/Bottom/BtnPlay/Label", "Content/Bottom/BtnRePlay/Label",
                                      "Content/Calendar/Week/0", "Content/Calendar/Week/1", "Content/Calendar/Week/2",
                                      "Content/Calendar/Week/3", "Content/Calendar/Week/4", "Content/Calendar/Week/5",
                                      "Content/Calendar/Week/6"});
    // Made once; Show only refills them. A day's cell index counts into this fixed list.
    for (int i = 0; i < CellCount; ++i) props.items.Add();
}

void Window_DailyChallenge::OnOpen(const Engine::WindowMsgPtr& msg) {
    Msg = Engine::MsgAs<Msg_Window_DailyChallenge>(msg);
    OnNext = nullptr;
    DailyChallengeManager* daily = Daily();
    if (daily == nullptr || !daily->currentMonth) return;
    // The window is opened many times but must listen only once, or one change would redraw it
    // several times.
    if (!dailyChanged_.Connected()) {
        Engine::Handle<Window_DailyChallenge> self(this);
        dailyChanged_ = daily->Changed.Connect(Engine::Owner(*this), [self] {
            if (self) self->OnDailyChanged();
        });
    }
    // A month chosen earlier stays chosen at the next opening; the current month is only the first
    // default.
    if (daily->selectedMonth == nullptr) daily->selectedMonth = daily->currentMonth.get();
    Show(*daily->selectedMonth);
    daily->MarkTodayShown();
}

void Window_DailyChallenge::OnDailyChanged() {
    DailyChallengeManager* daily = Daily();
    if (!IsOpen() || daily == nullptr || !daily->currentMonth) return;
    // Only addresses are compared. shown_ is never followed, because the month it points to may be
    // gone by now.
    if (daily->selectedMonth != shown_) {
        Show(daily->selectedMonth != nullptr ? *daily->selectedMonth : *daily->currentMonth);
        return;
    }
    // The same month: a new day turns tomorrow's cell from a future day into one to play. Only
    // the cells: the medals' covers follow a claim at the calendar's next redraw.
    for (size_t i = 0; i < props.items.size(); ++i) props.items[i].RefreshUI();
    CommitProps();
}

void Window_DailyChallenge::Show(DailyChallengeMonth& month) {
    DailyChallengeManager* daily = Daily();
    if (daily == nullptr) return;
    daily->selectedMonth = &month;
    shown_ = &month;
    // There are just two months to move between, so Next shows on the previous month and Pre on
    // the current one.
    props.actBtnNext = &month == daily->previousMonth.get();
    props.actBtnPre = &month == daily->currentMonth.get();
    // A month does not fill all the cells: 30 days leave 12 of the 42 empty, and those would
    // otherwise keep days of the month shown before.
    for (size_t i = 0; i < props.items.size(); ++i) props.items[i].Set(nullptr, {});
    for (DailyChallengeLevel& level : month.levels) {
        const int cell = level.CalendarCellIndex();
        // A day whose index falls outside the grid is left out rather than written past the list.
        if (cell < 0 || cell >= static_cast<int>(props.items.size())) continue;
        DailyChallengeMonth* owner = &month;
        DailyChallengeLevel* day = &level;
        // The action holds plain pointers into the month, so it first checks that this month is
        // still the one shown and does nothing otherwise.
        props.items[static_cast<size_t>(cell)].Set(day, [this, owner, day] {
            if (shown_ != owner) return;
            owner->SelectLevel(day);
            RefreshUI(*owner);
        });
    }
    props.txtMonth = LocalMonthName(month.month);
    props.sldProgress = month.Progress();
    props.txtTotalProgress = std::to_string(month.daysInMonth);
    props.txtTotalMedalCount = TextFormat::FormatValues(GameUtil::Localize("Total:{0}"), daily->totalWinCount);
    // Also commits the props set above, so Show needs no commit of its own.
    RefreshUI(month);
}

void Window_DailyChallenge::RefreshUI(DailyChallengeMonth& month) {
    DailyChallengeManager* daily = Daily();
    DailyChallengeLevel* level = month.GetSelectedLevel();
    // The calendar's own selection; the day on the table stays as it was.
    if (daily != nullptr) daily->selectedLevel = level;
    for (size_t i = 0; i < props.items.size(); ++i) props.items[i].RefreshUI();
    // With no day selected this is false, and both buttons hide: Play needs a day and RePlay a
    // solved one.
    const bool solved = level != nullptr && level->completed;
    props.actCurrentMedal = solved;
    props.txtCurrentDate = level != nullptr ? LocalMonthName(month.month) + " " + std::to_string(level->day) : "";
    props.txtCurrentTip = GameUtil::Localize(solved ? "Solved" : "Unsolved");
    props.actBtnPlay = level != nullptr && !solved;
    props.actBtnRePlay = solved;
    RefreshMedalReward(month);
    CommitProps();
}

void Window_DailyChallenge::RefreshMedalReward(DailyChallengeMonth& month) {
    // Tiers count from 1 and these arrays from 0, so tier 2 uses the second light and cover. The
    // order here must follow the tiers.
    Engine::PropActive* lights[] = {&props.actMedalLight1, &props.actMedalLight2, &props.actMedalLight3};
    Engine::PropNode* covers[] = {&trmMedalCover1, &trmMedalCover2, &trmMedalCover3};
    for (int tier = 1; tier <= 3; ++tier) {
        *lights[tier - 1] = month.CanClaim(tier);
        Engine::Node* cover = covers[tier - 1]->Get();
        // A missing cover skips only the placing; the tier's light is already set.
        if (cover == nullptr) continue;
        // Both states set position and turn, since the same cover may have been moved aside for
        // the other month.
        const bool claimed = month.IsRewarded(tier);
        cover->SetLocalPosition(claimed ? ClaimedCoverPosition : CoverPosition);
        cover->SetLocalRotationZ(claimed ? ClaimedCoverRotation : 0.0f);
    }
}

void Window_DailyChallenge::BtnClose() {
    // Set before the base close begins, replacing whatever an earlier press left there.
    OnNext = Msg ? Msg->OnNext : nullptr;
    ModalWindow::BtnClose();
}

void Window_DailyChallenge::BtnNext() {
    DailyChallengeManager* daily = Daily();
    if (daily != nullptr && daily->currentMonth) Show(*daily->currentMonth);
}

// Does nothing when there is no previous month.
void Window_DailyChallenge::BtnPre() {
    DailyChallengeManager* daily = Daily();
    if (daily != nullptr && daily->previousMonth) Show(*daily->previousMonth);
}

void Window_DailyChallenge::BtnPlay() {
    // Takes the place of the opener's OnNext, so starting a day does not also run the opener's
    // next step. For the same reason the close below does not go through BtnClose, which would put
    // the opener's action back.
    OnNext = [] {
        // The manager is fetched when the action runs, not when the button is pressed, as it may
        // have gone in between.
        if (DailyChallengeManager* daily = Daily()) daily->PlayLevel();
    };
    CloseHidingBackdrop();
}

void Window_DailyChallenge::BtnMedal(int tier) {
    DailyChallengeManager* daily = Daily();
    // The claim goes to the month on view, which may be the previous one.
    if (daily != nullptr && daily->selectedMonth != nullptr) daily->ClaimReward(*daily->selectedMonth, tier);
}
