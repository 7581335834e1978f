/*
 * Open keeps the message it is given and RefreshUI turns its item into an icon and an amount text,
 * so a refresh needs no new message.
 */
#include "ui/windows/Component_AwardItem.h"

#include <algorithm>

#include "client/GameUtil.h"
#include "client/ItemData.h"
#include "client/TextFormat.h"
#include "progress/ItemId.h"
#include "progress/ItemStack.h"

Component_AwardItem::Component_AwardItem() : UIComponent(Path) { Load(); }

std::string Component_AwardItem::AmountText(const ItemStack& item) {
    if (item.GetId() == ItemId::NoAd && item.Data()) {
        std::string name = GameUtil::Localize(item.Data()->Name);
        // Whitespace is dropped so that the name stays one word: "No Ads" would become "NoAds".
        std::erase_if(name, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
        return name;
    }
    return TextFormat::FormatValues("x{0}", item.Amount());
}

void Component_AwardItem::Open(const Engine::WindowMsgPtr& msg) {
    UIComponent::Open(msg);
    Msg = Engine::MsgAs<Msg_Component_AwardItem>(msg);
    RefreshUI();
}

void Component_AwardItem::RefreshUI() {
    ItemStack* item = Msg ? Msg->ItemInfo.get() : nullptr;
    if (!item || !item->Data()) {
        // With no item data the cell is switched off; the icon and text keep their earlier values.
        props.actItem = false;
    } else {
        props.actItem = true;
        props.sprIcon = item->GetIcon();
        props.txtAmount = AmountText(*item);
    }
    CommitProps();
}
