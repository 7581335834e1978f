/*
 * Connects the lower modules to the sound, windows, shop and player above them. Install hands the
 * client its module factory, then registers three file-level objects and several callbacks through
 * which ads, awards, purchases, the HUD, button vibration and screen rotation reach the rest of
 * the game. The objects are installed by address, so they have to live as long as the program. The
 * adapters and callbacks look up the current client, module or window manager each time they are
 * called, and have an answer ready for when it is null.
 */
#include "app/ClientModules.h"

#include <memory>
#include <utility>

#include "engine/ui/WindowLayer.h"
#include "engine/ui/WindowManager.h"
#include "platform/IAdHost.h"
#include "platform/IPurchaseDelivery.h"
#include "platform/ITipView.h"
#include "progress/IAwardView.h"
#include "table/ScreenOrientationListener.h"
#include "ui/audio/AudioButton.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/HudActions.h"
#include "ui/windows/Msg_Window_AwardShow.h"
#include "ui/windows/Msg_Window_CommonTip.h"
#include "ui/windows/Msg_Window_GameStart.h"
#include "ui/windows/Window_AwardShow.h"
#include "ui/windows/WindowEnum.h"

namespace {

// The ad module's reach into the sound, the message box and the player.
class GameAdHost final : public IAdHost {
public:
    void Silence(bool silence) override {
        if (AudioManager* audio = AudioManager::Inst()) audio->Silence(silence);
    }

    void ShowMessage(const std::string& info, const std::string& yesText, std::function<void()> onYes) override {
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        const int id = WindowId(WindowEnum::CommonTip);
        // Without a window manager or a registered message window the text goes out as a plain
        // tip. That path uses neither yesText nor onYes, so a caller cannot count on onYes being
        // run.
        if (windows == nullptr || windows->Registry().Find(id) == nullptr) {
            ITipView::Current().ShowTip(info);
            return;
        }
        auto msg = std::make_shared<Msg_Window_CommonTip>();
        msg->Info = info;
        msg->TxtYes = yesText;
        msg->OnYes = std::move(onYes);
        msg->IsShowNo = false;
        windows->Show(id, std::move(msg), Engine::WindowLayer::Bottom);
    }

    bool IsNewPlayer() override {
        PlayerManager* player = Player();
        // With no client or player yet, the answer is false, so the ad module treats the player as
        // not new; the games count below likewise reads 0.
        return player != nullptr && player->IsNewPlayer();
    }

    int GamesSinceLaunch() override {
        const PlayerManager* player = Player();
        return player != nullptr ? player->gamesSinceLaunch : 0;
    }

    void ResetGamesSinceLaunch() override {
        if (PlayerManager* player = Player()) player->gamesSinceLaunch = 0;
    }

private:
    static PlayerManager* Player() { return Client::Inst != nullptr ? Client::Inst->Player : nullptr; }
};

GameAdHost g_adHost;

// Grants shown in the award window, queued behind one that shows.
class GameAwardView final : public IAwardView {
public:
    void Show(const RewardItems& items, const std::string& title, std::function<void()> onDone) override {
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        if (windows == nullptr) {
            // With no window to close, onDone runs at once, so whatever the caller chained to the
            // award still goes on.
            if (onDone) onDone();
            return;
        }
        auto msg = std::make_shared<Msg_Window_AwardShow>();
        msg->ItemInfos = items;
        msg->Title = title;
        msg->OnDone = std::move(onDone);
        Window_AwardShow::Show(*windows, std::move(msg));
    }
};

GameAwardView g_awardView;

// Paid and restored products go to the shop entry that holds them, or else to the bank level.
class ShopDelivery final : public IPurchaseDelivery {
public:
    void Deliver(const IAPProduct& product, Source source) override {
        Client* client = Client::Inst;
        if (client == nullptr) return;
        // The shop is asked first, and a true answer ends the delivery, so one product is never
        // handed to both the shop and the bank.
        if (client->Shop != nullptr && client->Shop->DeliverProduct(product, source)) return;
        // A subscription is never offered to the bank; if the shop does not take it, it goes
        // straight to the log line.
        if (source != Source::Subscription && client->Bank != nullptr && client->Bank->DeliverProduct(product)) return;
        Client::Log("[ModShop] " + product.GetStoreId() + " belongs to no shop entry or bank level; nothing delivered");
    }
};

ShopDelivery g_shopDelivery;

}  // namespace

void ClientModules::Install(Client& client) {
    // Only stores the factory here; the modules are made when the client calls it.
    client.SetModuleFactory(&ClientModules::Create);
    IAdHost::Install(&g_adHost);
    IAwardView::Install(&g_awardView);
    // After a daily win the menu stays until the player chooses.
    DailyChallengeManager::SetLockedMenuOpener([] {
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        if (windows == nullptr) return;
        auto msg = std::make_shared<Msg_Window_GameStart>();
        msg->CanClose = false;
        windows->Show(WindowId(WindowEnum::GameStart), std::move(msg), Engine::WindowLayer::Bottom);
    });
    // A delivery installed before (a test's own) stays.
    if (IPurchaseDelivery::Current() == nullptr) IPurchaseDelivery::Install(&g_shopDelivery);
    HudActions::Current().HasTaskCollectable = [] {
        // The null test comes first and the unlock test before the collectable one, so a locked
        // task module shows nothing to collect.
        const TaskManager* task = Client::Inst != nullptr ? Client::Inst->Task : nullptr;
        return task != nullptr && task->IsUnlocked() && task->HasCollectable();
    };
    AudioButton::SetVibrator([](int32_t milliseconds, int32_t amplitude) {
        // Client::Inst is read at each press rather than captured, so the callback follows a
        // client that is replaced later and does nothing while there is none.
        if (PlayerManager* player = Client::Inst != nullptr ? Client::Inst->Player : nullptr)
            player->Vibrate(milliseconds, amplitude);
    });
    // A turn to landscape takes the banner away, a turn back upright asks for it again.
    ScreenOrientationListener::SetBannerHook([](bool show) {
        AdManager* ad = Client::Inst != nullptr ? Client::Inst->Ad : nullptr;
        if (ad == nullptr) return;
        if (show)
            ad->ShowBanner("Orientation");
        else
            ad->HideBanner();
    });
    // Warm before the first win or award plays one.
    EffectManager& effects = EffectManager::Ensure(client.GetWorld());
    // The list has to be filled before PreLoad is called, since that call takes no arguments and
    // works from what the manager holds.
    effects.PreLoadEffects = {EffectManager::GameWinEffect, EffectManager::CoinEffect, EffectManager::StarEffect,
                              EffectManager::HeartEffect};
    effects.PreLoad();
}
