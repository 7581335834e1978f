/*
 * Draws the backdrop's icon with the selected card back's icon over it, then hands the item to the
 * base class.
 */
#include "ui/windows/Component_Theme_BackdropItem.h"

#include "client/Client.h"
#include "progress/ThemeManager.h"

void Component_Theme_BackdropItem::UpdateContent(std::shared_ptr<BagItem> info) {
    ThemeManager* theme = Client::Inst ? Client::Inst->Theme : nullptr;
    if (std::shared_ptr<BagItem> back = theme ? theme->GetSelected(ItemType::ThemeCardBack) : nullptr)
        imgMask = back->GetIcon();
    if (info) imgIcon = info->GetIcon();
    // Comes last because info is moved from here.
    Component_ThemeItem::UpdateContent(std::move(info));
}
