#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/PropClick.h"
#include "ui/windows/Msg_Window_Refill.h"
#include "ui/windows/Props_Window_Refill.h"
#include "ui/windows/Window_PurchasePage.h"

class ItemStack;
class ShopItem;

// Refills a prop the player has run out of: for money, or within the daily allowance for a
// video; once refilled it closes and shows what was granted. Opened again while up it stays
// where it is, and the time it reports counts from the first opening. Every action runs at
// most once per opening: presses once the panel slides out do nothing, and a purchase or video
// answer that comes after the player closed it grants (and counts a free prop) but does not
// act on the window again.
class Window_Refill : public Window_PurchasePage {
public:
    static constexpr const char* Path = "Windows/Window_Refill";
    static constexpr const char* Reason = "RefillProp";
    static constexpr const char* Entrance = "refill_prop";

    Props_Window_Refill props;
    std::shared_ptr<Msg_Window_Refill> Msg;
    bool isFree = false;
    bool isRefill = false;
    bool isOpened = false;
    int64_t openTime = 0;

    Engine::PropClick btnFree{*this, "Content/Bottom/BtnFree", [this] { BtnFree(); }};
    Engine::PropClick btnRefill{*this, "Content/Bottom/BtnRefill", [this] { BtnRefill(); }};
    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

    void BtnFree();
    void BtnRefill();
    void BtnClose() override;

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
    bool SlidesInWhenOpenAgain() const override { return false; }
    void OnPageClosed() override;

private:
    // The prop: the first good of the paid entry, else of the video entry.
    std::shared_ptr<ItemStack> Prop() const;
    // The paid or the video way; a success closes the opening it was made in, if still up.
    void Buy(ShopItem* item, bool free);
};
