/*
 * Keeps the cell's item and its selected mark in step, and hands a tap to the theme manager, which
 * makes the choice.
 */
#include "ui/windows/Component_ThemeItem.h"

#include "client/Client.h"
#include "progress/ThemeManager.h"

void Component_ThemeItem::UpdateContent(std::shared_ptr<BagItem> info) {
    itemInfo = std::move(info);
    goSelected = itemInfo && itemInfo->IsSelected();
    Commit();
}

void Component_ThemeItem::OnClick() {
    ThemeManager* theme = Client::Inst ? Client::Inst->Theme : nullptr;
    if (!theme || !itemInfo || !ThemeManager::CanSelect(*itemInfo)) return;
    theme->Select(Kind(), static_cast<int>(itemInfo->GetId()));
}
