/*
 * Runs the star prompt: opening clears the choice, star presses repaint the row, and submit picks
 * a way out by the count. Five stars and the fallback path leave through BtnLater, which reports
 * the result and closes; fewer stars go to the feedback window instead. The button handlers check
 * Answering first, so a press during the slide-out is dropped.
 */
#include "ui/windows/Window_Praise.h"

#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/ui/WindowManager.h"
#include "platform/AnalyticsEvent.h"
#include "platform/ZUVManager.h"
#include "progress/PlayerManager.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WindowEnum.h"

namespace {

PlayerManager* Player() { return Client::Inst != nullptr ? Client::Inst->Player : nullptr; }

}  // namespace

void Window_Praise::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text", "Content/Info", "Content/BtnSubmit/Text",
                                      "Content/BtnLater/Text"});
}

void Window_Praise::OnOpen(const Engine::WindowMsgPtr& msg) {
    Msg = Engine::MsgAs<Msg_Window_Praise>(msg);
    OnNext = nullptr;
    SelectStars(0);
}

void Window_Praise::SelectStars(int n) {
    starCount = n;
    Engine::PropColor* stars[StarCount] = {&props.colStar1, &props.colStar2, &props.colStar3, &props.colStar4,
                                           &props.colStar5};
    // For n = 3 entries 0 to 2 turn Gold and 3 and 4 turn Unlit; n = 0, as on opening, leaves the
    // whole row dimmed.
    for (int k = 1; k <= StarCount; ++k) *stars[k - 1] = k <= n ? Gold : Unlit;
    CommitProps();
}

void Window_Praise::BtnStar(int n) {
    if (Answering()) SelectStars(n);
}

void Window_Praise::BtnSubmit() {
    if (!Answering()) return;
    // Set before BtnLater can run, since BtnLater reads the flag back to report "good" instead of
    // "later".
    if (PlayerManager* player = Player()) player->SetHasPraise(true);
    if (starCount >= StarCount) {
        if (ZUVManager* zuv = Client::Inst != nullptr ? Client::Inst->ZUV : nullptr) zuv->Review();
        BtnLater();
        return;
    }
    Engine::WindowManager* windows = Manager();
    const int feedback = WindowId(WindowEnum::Feedback);
    // Checked before closing, so without a manager or a registered form the prompt still ends in
    // its normal close.
    if (!windows || !windows->Registry().Find(feedback)) {
        Engine::Log::Warning("[UI] Window Feedback (" + std::to_string(feedback) + ") is not registered");
        BtnLater();
        return;
    }
    // The feedback form opens at once over this sliding panel, holding the display and the
    // backdrop this prompt leaves to it.
    OnNext = nullptr;
    windows->Close(Id());
    windows->Show(feedback, nullptr, Engine::WindowLayer::Bottom);
}

void Window_Praise::BtnLater() {
    if (!Answering()) return;
    const PlayerManager* player = Player();
    AnalyticsEvent::FeedbackRate.Send({"result", player != nullptr && player->HasPraise() ? "good" : "later"});
    ModalWindow::BtnClose();
}
