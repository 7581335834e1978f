/*
 * Leads the player through the four guide pages. Previous and next just ask svAutoAlign for a
 * neighbouring page; when the scroll view settles it calls OnEndPage, and ShowPage then updates
 * currentIndex, the dots and the buttons. Closing clears IsNeeShowGuide and saves, and until then
 * that same flag blocks the backdrop tap.
 */
#include "ui/windows/Window_Guide.h"

#include "client/GameUtil.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "progress/GameDataManager.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/UIHelper.h"

namespace {

GameDataManager* Game() { return GameFlowHooks::CurrentGame(); }

}  // namespace

void Window_Guide::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text", "Content/Infos/Viewport/Content/1/Text",
                                      "Content/Infos/Viewport/Content/2/Text", "Content/Infos/Viewport/Content/3/Text",
                                      "Content/Infos/Viewport/Content/4/Text"});
    const auto& events = GameFlowHooks::Current().Events;
    if (EventManager* hub = events ? events() : nullptr) {
        Engine::Handle<Window_Guide> self(this);
        orientationRefresh_ = hub->Subscribe(
            ClientEvent::ScreenOrientationRefresh,
            [self](ClientEvent id, const EventArgs& args) {
                if (self) self->OnOrientation(id, args);
            },
            Engine::Owner(*this));
    }
    // A window loaded while the screen lies on its side pages at that pitch from the start.
    ApplyPitch();
}

void Window_Guide::OnOrientation(ClientEvent, const EventArgs&) {
    // The pitch changes first, so that RefreshPage already works with the new distance.
    ApplyPitch();
    if (svAutoAlign) svAutoAlign->RefreshPage();
}

void Window_Guide::ApplyPitch() {
    if (svAutoAlign)
        svAutoAlign->distanceBetweenEles = GetWorld().Screen().IsPortrait() ? PortraitPitch : LandscapePitch;
}

std::function<void()> Window_Guide::BackdropTap() {
    Engine::Handle<Window_Guide> self(this);
    return [self] {
        // The flag is read at each tap and not when the function is built. Without a game module
        // the tap closes the window.
        const GameDataManager* game = Game();
        if (self && !(game && game->IsNeeShowGuide)) self->BtnClose();
    };
}

void Window_Guide::OnOpen(const Engine::WindowMsgPtr&) {
    if (svAutoAlign) {
        Engine::Handle<Window_Guide> self(this);
        // Set before the first SetTargetPage, so that a page end reported by that call is not
        // missed.
        svAutoAlign->OnEndPage = [self](int index) {
            if (self) self->ShowPage(index);
        };
        svAutoAlign->SetTargetPage(0);
    }
    // Called directly as well, so the dots and buttons are right even without a scroll view.
    ShowPage(0);
}

void Window_Guide::ShowPage(int index) {
    currentIndex = index;
    // Page 0 enables just next, pages 1 and 2 enable both buttons, and page 3 enables just
    // previous.
    props.interBtnPre = index > 0;
    props.interBtnNext = index < PageCount - 1;
    const Engine::Color on(1, 1, 1, 1);
    const Engine::Color off(0, 0, 0, 0.4f);
    // The array needs PageCount entries, since the loop below indexes it up to PageCount - 1.
    Engine::PropColor* points[] = {&props.colPoint1, &props.colPoint2, &props.colPoint3, &props.colPoint4};
    for (int k = 0; k < PageCount; ++k) *points[k] = index == k ? on : off;
    props.txtBtnSkip = GameUtil::Localize(props.interBtnNext ? "NEXT" : "SKIP");
    CommitProps();
}

void Window_Guide::BtnPre() {
    if (svAutoAlign) svAutoAlign->SetTargetPage(currentIndex - 1);
}

void Window_Guide::BtnNext() {
    if (svAutoAlign) svAutoAlign->SetTargetPage(currentIndex + 1);
}

void Window_Guide::BtnSkip() {
    if (currentIndex == PageCount - 1)
        BtnClose();
    else
        BtnNext();
}

void Window_Guide::Close() {
    // Saved at once: a game killed before its next save would show the guide again.
    if (GameDataManager* game = Game(); game && game->IsNeeShowGuide) {
        game->IsNeeShowGuide = false;
        game->SaveInfo(true);
    }
    if (!trmContent) {
        Component_AlphaBG::Hide(Root());
        CloseNow();
        return;
    }
    // Marks the window as closing for the length of the slide, as CloseNow follows only at its
    // end.
    SetClosing(true);
    Engine::Handle<Window_Guide> self(this);
    UIHelper::SlideOut(*trmContent, [self] {
        if (!self) return;
        Component_AlphaBG::Hide(self->Root());
        self->CloseNow();
    });
}
