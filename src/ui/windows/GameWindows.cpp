/*
 * Ties window ids and component paths to the classes that implement them. Register gives the
 * registry each window's id, class and template path, adds two layout element kinds on the way,
 * and ends with the shared components, which have a path but no id. AllIds reads another source,
 * the window table, so an id can be listed there without being registered; GameWindowLoader tells
 * the two apart by asking the registry.
 */
#include "ui/windows/GameWindows.h"

#include "engine/ui/WindowRegistry.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_AwardItem.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/Component_CommonTip.h"
#include "ui/windows/Component_Cursor.h"
#include "ui/windows/Component_FadeBG.h"
#include "ui/windows/Component_ThemeScrollView.h"
#include "ui/windows/Component_WaitTip.h"
#include "ui/windows/ScrollViewAutoAlign.h"
#include "ui/windows/WindowInfo.h"
#include "ui/windows/Window_AwardShow.h"
#include "ui/windows/Window_CommonTip.h"
#include "ui/windows/Window_DailyChallenge.h"
#include "ui/windows/Window_GameStart.h"
#include "ui/windows/Window_GameWin.h"
#include "ui/windows/Window_Guide.h"
#include "ui/windows/Window_Feedback.h"
#include "ui/windows/Window_Main.h"
#include "ui/windows/Window_Setting.h"
#include "ui/windows/Window_Praise.h"
#include "ui/windows/Window_Refill.h"
#include "ui/windows/Window_RemoveAd.h"
#include "ui/windows/Window_Start.h"
#include "ui/windows/Window_Task.h"
#include "ui/windows/Window_Statistics.h"
#include "ui/windows/Window_Theme.h"

// A window added to the table needs its own line here as well. Until it has one, the loader finds
// no entry for its id and reports it as loaded without preloading anything.
void GameWindows::Register(Engine::WindowRegistry& registry) {
    registry.Register<Window_Start>(WindowId(WindowEnum::Start), Window_Start::Path);
    registry.Register<Window_Main>(WindowId(WindowEnum::Main), Window_Main::Path);
    registry.Register<Window_CommonTip>(WindowId(WindowEnum::CommonTip), Window_CommonTip::Path);
    registry.Register<Window_AwardShow>(WindowId(WindowEnum::AwardShow), Window_AwardShow::Path);
    registry.Register<Window_GameStart>(WindowId(WindowEnum::GameStart), Window_GameStart::Path);
    registry.Register<Window_GameWin>(WindowId(WindowEnum::GameWin), Window_GameWin::Path);
    registry.Register<Window_Task>(WindowId(WindowEnum::Task), Window_Task::Path);
    registry.Register<Window_DailyChallenge>(WindowId(WindowEnum::DailyChallenge), Window_DailyChallenge::Path);
    // The id is named Options while the class is named Setting; both mean this one window.
    registry.Register<Window_Setting>(WindowId(WindowEnum::Options), Window_Setting::Path);
    ScrollViewAutoAlign::RegisterElement();
    registry.Register<Window_Guide>(WindowId(WindowEnum::Guide), Window_Guide::Path);
    registry.Register<Window_Statistics>(WindowId(WindowEnum::Statistics), Window_Statistics::Path);
    // The lists of the theme window are elements of this kind, which the layout templates know
    // only by registration.
    Component_ThemeScrollView::RegisterElement();
    registry.Register<Window_Theme>(WindowId(WindowEnum::Theme), Window_Theme::Path);
    registry.Register<Window_Praise>(WindowId(WindowEnum::Praise), Window_Praise::Path);
    registry.Register<Window_Feedback>(WindowId(WindowEnum::Feedback), Window_Feedback::Path);
    registry.Register<Window_RemoveAd>(WindowId(WindowEnum::RemoveAd), Window_RemoveAd::Path);
    registry.Register<Window_Refill>(WindowId(WindowEnum::Refill), Window_Refill::Path);

    // Components are keyed by path alone. Component_WaitTip, for one, passes the same Path
    // constant to its base class, so the registered template and the one it loads cannot drift
    // apart.
    registry.RegisterComponent<Component_Block>(Component_Block::Path);
    registry.RegisterComponent<Component_AlphaBG>(Component_AlphaBG::Path);
    registry.RegisterComponent<Component_CommonTip>(Component_CommonTip::Path);
    registry.RegisterComponent<Component_WaitTip>(Component_WaitTip::Path);
    registry.RegisterComponent<Component_AwardItem>(Component_AwardItem::Path);
    registry.RegisterComponent<Component_FadeBG>(Component_FadeBG::Path);
    registry.RegisterComponent<Component_Cursor>(Component_Cursor::Path);
}

std::vector<int> GameWindows::AllIds() {
    std::vector<int> ids;
    // Keeps the table's own order; nothing is sorted here, so the ids ascend only as long as the
    // table does.
    for (const auto& w : WindowInfo::All()) ids.push_back(w.Id());
    return ids;
}
