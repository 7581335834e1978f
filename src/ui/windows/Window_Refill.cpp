/*
 * Fills the refill page from the paid and video shop entries in its message, buys the chosen one
 * and closes on success. OnOpen sets the props and starts a new opening; Buy remembers that
 * opening's number, and its answer sets isFree or isRefill before calling BtnClose, which reads
 * them to queue the award window. OnPageClosed then reports the visit.
 */
#include "ui/windows/Window_Refill.h"

#include <string>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/GameUtil.h"
#include "client/ItemData.h"
#include "client/TextFormat.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/WindowManager.h"
#include "platform/IAPProduct.h"
#include "progress/ItemId.h"
#include "progress/ItemStack.h"
#include "progress/PlayerManager.h"
#include "progress/RewardItem.h"
#include "progress/ShopItem.h"
#include "ui/windows/Msg_Window_AwardShow.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/Window_AwardShow.h"

namespace {

PlayerManager* Player() { return Client::Inst != nullptr ? Client::Inst->Player : nullptr; }

const RewardItems* GoodsOf(ShopItem* item) { return item != nullptr ? item->GetGoods() : nullptr; }

// The amount of the entry's first good, or 1 when the entry, its goods or that good is missing.
int FirstCount(ShopItem* item) {
    const RewardItems* goods = GoodsOf(item);
    return goods != nullptr && !goods->empty() && goods->front() ? goods->front()->Amount() : 1;
}

}  // namespace

void Window_Refill::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Bottom/BtnFree/Text"});
}

std::shared_ptr<ItemStack> Window_Refill::Prop() const {
    // An entry with no goods or a null first good is passed over, so the video entry can still
    // supply the title and icon; null means neither could.
    for (ShopItem* item : {Msg ? Msg->RefillItem : nullptr, Msg ? Msg->FreeItem : nullptr})
        if (const RewardItems* goods = GoodsOf(item); goods != nullptr && !goods->empty() && goods->front())
            return goods->front();
    return nullptr;
}

void Window_Refill::OnOpen(const Engine::WindowMsgPtr& msg) {
    NewOpening();
    Msg = Engine::MsgAs<Msg_Window_Refill>(msg);
    // A fresh message stands in when none of this type came, so the rest of OnOpen can read Msg
    // unchecked.
    if (!Msg) Msg = std::make_shared<Msg_Window_Refill>();
    OnNext = nullptr;
    isFree = isRefill = false;

    const ConfigManager* config = Client::Inst != nullptr ? Client::Inst->Config : nullptr;
    const bool paid = config != nullptr && config->IAPEnable() && Msg->RefillItem != nullptr;
    props.actBtnRefill = paid;
    const IAPProduct* product = Msg->RefillItem != nullptr ? Msg->RefillItem->GetProduct() : nullptr;
    props.txtRefillPrice = product != nullptr ? product->GetPriceText() : std::string();

    std::shared_ptr<ItemStack> prop = Prop();
    if (prop && prop->Data()) {
        props.txtTitle = GameUtil::Localize(prop->Data()->Name);
        props.txtDesc = GameUtil::Localize(prop->Data()->Desc);
        props.imgIcon = prop->GetIcon();
    } else {
        Engine::Log::Warning("[UI] The refill window has no prop to show");
        props.txtTitle = std::string();
        props.txtDesc = std::string();
    }
    // With a paid entry worth 3 the label reads +3; when the paid way is off it reads +1.
    props.txtAmount = TextFormat::FormatValues("+{0}", paid ? FirstCount(Msg->RefillItem) : 1);
    const std::string propName = prop ? ItemIdName(prop->GetId()) : std::string("the prop");
    if (Msg->RefillItem == nullptr) Engine::Log::Warning("[UI] The shop offers no paid refill of " + propName);
    if (Msg->FreeItem == nullptr) Engine::Log::Warning("[UI] The shop offers no video refill of " + propName);

    const PlayerManager* player = Player();
    // Without a player the video button is off and the count below shows 0.
    props.actBtnFree = Msg->FreeItem != nullptr && player != nullptr && player->CanGetFreeProp();
    props.actFreeCount = player != nullptr && !player->IsFreePropUnlimited();
    props.txtFreeCount = std::to_string(player != nullptr ? player->GetRemainingFreeProps() : 0);
    CommitProps();

    // A second opening before OnPageClosed has run keeps the first openTime, so the reported
    // duration spans both.
    if (!isOpened) {
        openTime = GameUtil::NowSeconds();
        isOpened = true;
    }
}

void Window_Refill::BtnRefill() { Buy(Msg ? Msg->RefillItem : nullptr, false); }

void Window_Refill::BtnFree() { Buy(Msg ? Msg->FreeItem : nullptr, true); }

void Window_Refill::Buy(ShopItem* item, bool free) {
    // A second press while the first buy runs is refused by the shop.
    if (!Answering() || item == nullptr) return;
    Engine::Handle<Window_Refill> self(this);
    // Captured by value: if the window is reopened while the buy runs, the number no longer
    // matches and StillAnswering refuses the old answer.
    const int opening = Opening();
    item->Buy(
        [self, opening, free](bool ok) {
            if (!ok) return;
            // The video was watched and its prop granted: it counts against today's allowance
            // even when the window was closed meanwhile.
            if (free)
                if (PlayerManager* player = Player()) player->SetFreePropGetCount(player->FreePropGetCount() + 1);
            if (!self || !self->StillAnswering(opening)) return;
            (free ? self->isFree : self->isRefill) = true;
            self->BtnClose();
        },
        Reason, Entrance, false);
}

void Window_Refill::BtnClose() {
    if (!Answering()) return;
    // Set only by a successful buy, so a plain close queues no award.
    if (isFree || isRefill) {
        const RewardItems* goods = GoodsOf(isFree ? Msg->FreeItem : Msg->RefillItem);
        auto award = std::make_shared<Msg_Window_AwardShow>();
        if (goods != nullptr) award->ItemInfos = *goods;
        Engine::WindowManager* windows = Manager();
        // The lambda holds the manager and the award message, not the window, so it does not
        // depend on this page still existing.
        OnNext = [windows, award] {
            if (windows != nullptr && !award->ItemInfos.empty()) Window_AwardShow::Show(*windows, award);
        };
    }
    ModalWindow::BtnClose();
}

void Window_Refill::OnPageClosed() {
    // Clearing isOpened lets the report go out once and makes the next OnOpen take a fresh start
    // time. A video refill is reported as unpaid, since only isRefill is passed.
    if (!isOpened) return;
    isOpened = false;
    ReportPageClose(Entrance, isRefill, openTime);
}
