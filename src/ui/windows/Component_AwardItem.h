#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIComponent.h"
#include "ui/windows/Msg_Component_AwardItem.h"
#include "ui/windows/Props_Component_AwardItem.h"

// One cell of the award window: an item's icon and amount. The award window makes the cells
// and reuses them.
class Component_AwardItem : public Engine::UIComponent {
public:
    static constexpr const char* Path = "Windows/Component_AwardItem";

    Component_AwardItem();

    // The amount text: the remove-ads item shows its name in one word, every other item "x{0}".
    static std::string AmountText(const ItemStack& item);

    void RefreshUI();

    std::shared_ptr<Msg_Component_AwardItem> Msg;
    Props_Component_AwardItem props;

    Engine::Props* GetProps() override { return &props; }
    void Open(const Engine::WindowMsgPtr& msg) override;
};
