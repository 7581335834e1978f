#pragma once

#include <cstdint>

#include "engine/ui/PropClick.h"
#include "ui/windows/Props_Window_RemoveAd.h"
#include "ui/windows/Window_PurchasePage.h"

class ShopItem;

// Sells the removal of ads: weekly, monthly and yearly subscriptions (the yearly one chosen
// when it opens), with the store's prices and what four and forty-eight weeks would cost, and
// on the Google channel the subscription terms with their links. A purchase closes it. Every
// action runs at most once per opening: presses once the panel slides out, and a purchase
// answer that comes after the player closed it, change nothing here.
class Window_RemoveAd : public Window_PurchasePage {
public:
    static constexpr const char* Path = "Windows/Window_RemoveAd";
    static constexpr const char* Entrance = "remove_ad";

    Props_Window_RemoveAd props;
    bool isPay = false;
    int64_t openTime = 0;
    ShopItem* weeklyInfo = nullptr;
    ShopItem* monthlyInfo = nullptr;
    ShopItem* yearlyInfo = nullptr;
    int32_t selectedId = 0;

    Engine::PropClick btnWeekly{*this, "Content/Info/Selects/1", [this] { BtnWeekly(); }};
    Engine::PropClick btnMonthly{*this, "Content/Info/Selects/2", [this] { BtnMonthly(); }};
    Engine::PropClick btnYearly{*this, "Content/Info/Selects/3", [this] { BtnYearly(); }};
    Engine::PropClick btnBuy{*this, "Content/BtnBuy", [this] { BtnBuy(); }};
    Engine::PropClick btnTerms{*this, "Content/Legal/BtnTerms", [this] { BtnTerms(); }};
    Engine::PropClick btnPrivacy{*this, "Content/Legal/BtnPrivacy", [this] { BtnPrivacy(); }};
    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

    void Selected(int32_t id);
    void BtnWeekly() { Selected(1001); }
    void BtnMonthly() { Selected(1002); }
    void BtnYearly() { Selected(1003); }
    void BtnBuy();
    void BtnTerms();
    void BtnPrivacy();
    void BtnClose() override;

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
    void OnPageClosed() override;

private:
    // The entry when it and its product are in the tables; otherwise null, logged.
    static ShopItem* Offered(int32_t id);
    ShopItem* Choice(int32_t id) const;
};
