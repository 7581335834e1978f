#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/SequenceHandle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"

class ItemStack;

// A prop button of the head-up display (the magic wand or the shuffle): it shows how many the
// player holds ("+" when none), uses one on a tap when the table could use the prop, and asks
// for the refill window when none is left.
class Item_UsePropItem : public Engine::Props {
public:
    using UseProp = std::function<void(std::function<void(bool used)>)>;
    static constexpr int RefillWindowId = 1011;
    static constexpr float ShakeDegrees = 15;
    static constexpr double ShakeSeconds = 0.65;
    static constexpr float ShakeVibrato = 10;

    Engine::PropText txtCountAmount{*this, "Count/Amount"};
    Engine::PropClick btnClick{*this, ""};

    std::shared_ptr<ItemStack> info;
    UseProp OnUseProp;
    std::function<void()> OnCommit;
    Engine::NodeHandle trmContent;
    Engine::SequenceHandle seqShake;

    void Set(std::shared_ptr<ItemStack> item, std::function<void()> onCommit, UseProp onUseProp, Engine::Node* trm);
    void UnSet();
    void RefreshUI();
    void OnAmountChange(int oldAmount, int newAmount);
    void OnClick();
    void DoUseProp();
    void DoShake();
    void StopShake();

private:
    // The refill window with the shop's paid and video entries of the prop; a prop the shop
    // offers neither way for is logged and nothing opens.
    void OpenRefill();
    Engine::Subscription amount_;
    // Tells a completion that arrives after UnSet or a new Set that it is stale.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};
