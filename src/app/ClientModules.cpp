#include "app/ClientModules.h"

#include <memory>
#include <utility>

#include "engine/ui/WindowLayer.h"
#include "engine/ui/WindowManager.h"
#include "platform/IAdHost.h"
#include "platform/ITipView.h"
#include "table/ScreenOrientationListener.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/Msg_Window_CommonTip.h"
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

    // The player module keeps no new-player protection yet; the pacing's own time and game
    // spacing still hold the first interstitial back.
    bool IsNewPlayer() override { return false; }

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

}  // namespace

void ClientModules::Install(Client& client) {
    client.SetModuleFactory(&ClientModules::Create);
    IAdHost::Install(&g_adHost);
    // A turn to landscape takes the banner away, a turn back upright asks for it again.
    ScreenOrientationListener::SetBannerHook([](bool show) {
        AdManager* ad = Client::Inst != nullptr ? Client::Inst->Ad : nullptr;
        if (ad == nullptr) return;
        if (show)
            ad->ShowBanner("Orientation");
        else
            ad->HideBanner();
    });
}
