/*
 * Collects ticks in ticked_, joins them into strFeedback on submit and sends that text when the
 * form closes. Submit ends in BtnClose, so both ways out share the one place that sends the event.
 */
#include "ui/windows/Window_Feedback.h"

#include "client/GameUtil.h"
#include "platform/AnalyticsEvent.h"
#include "platform/ITipView.h"
#include "ui/windows/UIHelper.h"

void Window_Feedback::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text", "Content/Info", "Content/Options/1/Text",
                                      "Content/Options/2/Text", "Content/Options/3/Text", "Content/Options/4/Text",
                                      "Content/Options/5/Text", "Content/BtnSubmit/Text"});
}

void Window_Feedback::OnOpen(const Engine::WindowMsgPtr&) {
    OnNext = nullptr;
    // Emptied at each opening, so a plain close does not report the last form's reasons.
    strFeedback.clear();
    ticked_.fill(false);
    ShowTicks();
}

void Window_Feedback::ShowTicks() {
    Engine::PropActive* selected[OptionCount] = {&props.actOption1Selected, &props.actOption2Selected,
                                                 &props.actOption3Selected, &props.actOption4Selected,
                                                 &props.actOption5Selected};
    for (int i = 0; i < OptionCount; ++i) *selected[i] = ticked_[i];
    CommitProps();
}

void Window_Feedback::BtnOption(int option) {
    // Options count from 1, the array from 0; the range test keeps the index inside it.
    if (!Answering() || option < 1 || option > OptionCount) return;
    ticked_[option - 1] = !ticked_[option - 1];
    ShowTicks();
}

void Window_Feedback::BtnSubmit() {
    if (!Answering()) return;
    strFeedback.clear();
    bool any = false;
    for (bool t : ticked_) any = any || t;
    if (!any) {
        ITipView::Current().ShowTip(GameUtil::Localize("Please choose at least 1 option"));
        return;
    }
    // Follows the order of Tokens, not of the taps: ticking 3 and then 1 gives
    // "AppFreeze/TooManyAds/".
    for (int i = 0; i < OptionCount; ++i)
        if (ticked_[i]) strFeedback += Tokens[i];
    BtnClose();
}

void Window_Feedback::BtnClose() {
    // Tested before sending, so that a further press during the slide-out sends no second event.
    if (!Answering()) return;
    AnalyticsEvent::FeedbackRate.Send({"result", "not5-star", "feedback", strFeedback});
    ModalWindow::BtnClose();
}
