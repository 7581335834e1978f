#include "ui/windows/Window_Theme.h"

#include "client/Client.h"
#include "progress/ThemeManager.h"
#include "ui/windows/UIHelper.h"

void Window_Theme::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text", "Content/Themes/Backdrop/Label", "Content/Themes/CardBack/Label",
                                      "Content/Themes/CardFront/Label", "Content/Themes/Backdrop/AutoLabel",
                                      "Content/Themes/CardBack/AutoLabel", "Content/Themes/CardFront/AutoLabel"});
}

void Window_Theme::OnOpen(const Engine::WindowMsgPtr&) {
    for (Component_ThemeScrollView* list : {svBackdrops.Get(), svCardBack.Get(), svCardFront.Get()})
        if (list) list->UpdateData();
    ThemeManager* theme = Client::Inst ? Client::Inst->Theme : nullptr;
    if (!theme) return;
    auto commit = [this] { CommitProps(); };
    // A switch changes its flag at once; only the backdrop's is kept, and written at once like
    // the other settings, so that a game killed before its next pause does not forget it.
    props.togBackdropAuto->Set(
        theme->autoBackdrop, commit,
        [theme](bool on) {
            theme->autoBackdrop = on;
            theme->SaveInfo(true);
        },
        false);
    props.togCardBackAuto->Set(theme->autoCardBack, commit, [theme](bool on) { theme->autoCardBack = on; }, false);
    props.togCardFrontAuto->Set(theme->autoCardFront, commit, [theme](bool on) { theme->autoCardFront = on; }, false);
}
