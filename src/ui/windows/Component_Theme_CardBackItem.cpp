/*
 * Sets the card back's icon before info is moved to the base class.
 */
#include "ui/windows/Component_Theme_CardBackItem.h"

void Component_Theme_CardBackItem::UpdateContent(std::shared_ptr<BagItem> info) {
    if (info) imgIcon = info->GetIcon();
    Component_ThemeItem::UpdateContent(std::move(info));
}
