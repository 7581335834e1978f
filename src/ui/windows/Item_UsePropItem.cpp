/*
 * Runs a prop button bound to one item stack: the count follows the stack's change signal, and a
 * tap leads either to using the prop or to the refill window. OnUseProp receives a completion
 * callback, and an item is consumed only when that reports true. The completion may arrive late,
 * so a shared generation counter tells whether the button is still bound as it was.
 */
#include "ui/windows/Item_UsePropItem.h"

#include <cmath>
#include <numbers>
#include <string>

#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/ui/WindowManager.h"
#include "platform/AnalyticsEvent.h"
#include "progress/ItemId.h"
#include "progress/ItemStack.h"
#include "progress/ShopItem.h"
#include "progress/ShopManager.h"
#include "ui/windows/Msg_Window_Refill.h"

void Item_UsePropItem::Set(std::shared_ptr<ItemStack> item, std::function<void()> onCommit, UseProp onUseProp,
                           Engine::Node* trm) {
    // A null item leaves the earlier binding and its callbacks in place.
    if (!item) return;
    // Has to run while info and trmContent still belong to the old binding, so that its
    // subscription ends and its node is reset.
    UnSet();
    info = std::move(item);
    OnUseProp = std::move(onUseProp);
    OnCommit = std::move(onCommit);
    btnClick = [this] { OnClick(); };
    amount_ = info->amountChanged.Connect([this](int oldAmount, int newAmount) { OnAmountChange(oldAmount, newAmount); });
    trmContent = trm ? Engine::NodeHandle(*trm) : Engine::NodeHandle();
    // UnSet dealt with the old node; this call puts the new one at its resting pose.
    StopShake();
    RefreshUI();
}

void Item_UsePropItem::UnSet() {
    if (!info) return;
    amount_.Disconnect();
    // Changed in place, not replaced, because pending completions point at this same integer.
    ++*generation_;
    StopShake();
}

void Item_UsePropItem::RefreshUI() {
    if (!info) return;
    txtCountAmount = info->Amount() <= 0 ? std::string("+") : std::to_string(info->Amount());
    if (OnCommit) OnCommit();
}

void Item_UsePropItem::OnAmountChange(int oldAmount, int newAmount) {
    if (oldAmount != newAmount) RefreshUI();
}

void Item_UsePropItem::OnClick() {
    if (!info || !info->IsUnlocked()) return;
    if (info->Has(1)) {
        DoUseProp();
        return;
    }
    OpenRefill();
}

void Item_UsePropItem::OpenRefill() {
    ShopManager* shop = Client::Inst != nullptr ? Client::Inst->Shop : nullptr;
    auto msg = std::make_shared<Msg_Window_Refill>();
    if (shop != nullptr) {
        msg->RefillItem = shop->FindByFirstGood(ShopItemType::Normal, info->GetId());
        msg->FreeItem = shop->FindByFirstGood(ShopItemType::Ad, info->GetId());
    }
    // One entry is enough to open the window.
    if (msg->RefillItem == nullptr && msg->FreeItem == nullptr) {
        Engine::Log::Warning(std::string("[UI] The shop offers no refill of ") + ItemIdName(info->GetId()));
        return;
    }
    if (auto* windows = Engine::WindowManager::Current())
        windows->Show(RefillWindowId, std::move(msg), Engine::WindowLayer::Bottom);
}

void Item_UsePropItem::DoUseProp() {
    if (!OnUseProp) return;
    std::weak_ptr<int> alive = generation_;
    const int generation = *generation_;
    // The completion keeps its own reference, so the stack the use began with is charged even if
    // the button is bound to another meanwhile.
    std::shared_ptr<ItemStack> item = info;
    OnUseProp([this, alive, generation, item](bool used) {
        if (!used || !item) return;
        item->Use(1, [item](bool consumed) {
            if (!consumed) return;
            const int after = item->Amount();
            // The count before is rebuilt from the count after: with 2 left, it sends 3 and 2.
            AnalyticsEvent::ToolUse.Send(
                {"tool_name", ItemIdName(item->GetId()), "use_count", 1, "count_before", after + 1, "count_after", after});
        });
        // The lock fails once the button is destroyed, and the test then stops before touching
        // this. After a rebind the numbers differ, and the refresh is skipped too.
        auto still = alive.lock();
        if (still && *still == generation) RefreshUI();
    });
}

void Item_UsePropItem::DoShake() {
    Engine::Node* trm = trmContent.Get();
    if (!trm || seqShake.IsActive()) return;
    seqShake = Engine::Tweens::Sequence(*trm);
    Engine::NodeHandle target(*trm);
    // A punch: ten swings about the resting angle that die away, ending where it began.
    auto punch = Engine::Tweens::Float(*trm, 0.0f, 1.0f, ShakeSeconds, [target](float t) {
        // At t = 0.05 the sine reaches its first peak, giving 15 * 0.95 = 14.25 degrees; at t = 1
        // the factor 1 - t is 0.
        if (Engine::Node* n = target.Get())
            n->SetLocalRotationZ(ShakeDegrees * (1 - t) * std::sin(t * ShakeVibrato * std::numbers::pi_v<float>));
    });
    // The dying away is already in the formula, so t has to run evenly.
    punch.SetEase(Engine::Ease::Linear);
    // One round lasts 0.5 + 0.65 + 1.5 = 2.65 seconds, mostly rest.
    seqShake.AppendInterval(0.5).Append(punch).AppendInterval(1.5);
    seqShake.SetLoops(-1).SetUnscaled();
}

void Item_UsePropItem::StopShake() {
    seqShake.Kill();
    seqShake = {};
    // A shake stopped in mid-swing must not leave the node tilted.
    if (Engine::Node* trm = trmContent.Get()) {
        trm->SetLocalScale(1.0f);
        trm->SetLocalRotationZ(0);
    }
}
