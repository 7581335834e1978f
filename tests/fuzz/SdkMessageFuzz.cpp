// The SDK's messages reach the game as text: events "Name|{json}" and answers "id|{json}". Each
// input line is one message from the SDK's side:
//   e<text>  an event, handed to the receiver directly;   E<text>  the same through the inbox
//   c<text>  an answer, handed to the receiver directly;  C<text>  the same through the inbox
//   i<json>  the answer to the pending "init" (the init configuration)
//   a<json>  the answer to the newest pending call
//   g<key>=<text>  what the SDK answers for a configuration key from now on
// Before the lines run, the game asks for an init and a few calls with callbacks, as it does.
// Whatever comes, every callback runs at most once, and never inside the message's own call.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "engine/core/Node.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "platform/ISdkBackend.h"
#include "platform/SdkInbox.h"
#include "platform/ZUVBridgeReceiver.h"
#include "platform/ZUVCallbackRegistry.h"
#include "platform/ZUVManager.h"

using Fuzz::Check;

namespace {

// Remembers the ids it is handed and answers configuration keys; never answers on its own.
class FuzzBackend : public ISdkBackend {
public:
    std::vector<int32_t> ids;
    std::map<std::string, std::string, std::less<>> config;

    void SetCallback(const ZUVBridgeProxy&) override {}
    void Init(int32_t id) override { ids.push_back(id); }
    void ReportEvent(std::string_view, std::string_view) override {}
    void UpdatePrice(std::string_view) override {}
    void UpdateAdsConfig(std::string_view) override {}
    void Purchases(std::string_view, int32_t id) override { ids.push_back(id); }
    void Consumable(std::string_view, int32_t id) override { ids.push_back(id); }
    void QueryPurchases(std::string_view, int32_t id) override { ids.push_back(id); }
    void CheckSubscription(std::string_view, int32_t id) override { ids.push_back(id); }
    void ShowBannerAds(std::string_view, int32_t s, int32_t f, int32_t c) override { ids.insert(ids.end(), {s, f, c}); }
    void ShowInterAds(std::string_view, int32_t s, int32_t f, int32_t c) override { ids.insert(ids.end(), {s, f, c}); }
    void ShowVideoAds(std::string_view, int32_t s, int32_t f, int32_t c) override { ids.insert(ids.end(), {s, f, c}); }
    void HideBannerAds() override {}
    void HideNativeAds() override {}
    void HideFloatAds() override {}
    void HideBoxAds() override {}
    bool IsInterAdsReady(std::string_view) override { return true; }
    bool IsVideoAdsReady(std::string_view) override { return true; }
    std::optional<std::string> GetConfig(std::string_view key) override {
        auto it = config.find(key);
        if (it == config.end()) return std::nullopt;
        return it->second;
    }
    void Vibrator(int32_t, int32_t) override {}
    void LocalNotification(std::string_view, std::string_view, int64_t, bool) override {}
    void CleanNotification() override {}
    void OpenWifiSetting() override {}
    std::string GetChannelName() override { return "fuzz"; }
    void Review() override {}
    void InitLeaderboard() override {}
    void Exit() override {}
    void SignIn(std::string_view, int32_t id) override { ids.push_back(id); }
    void SignOut(int32_t id) override { ids.push_back(id); }
    void GetCloudFileUrl(std::string_view, int32_t id) override { ids.push_back(id); }
    void GetCloudFileMetadata(std::string_view, int32_t id) override { ids.push_back(id); }
    void UploadCloudFile(std::string_view, std::string_view, std::string_view, int32_t id) override { ids.push_back(id); }
    void DeleteCloudFile(std::string_view, int32_t id) override { ids.push_back(id); }
};

// A client with the configuration and the SDK's bridge only, started up once.
struct Game {
    Engine::World world;
    std::unique_ptr<Engine::TestClock> clock;
    FuzzBackend backend;
    SdkInbox inbox;
    Client* client = nullptr;
    ZUVBridgeReceiver* receiver = nullptr;

    Game() {
        Fuzz::QuietLog();
        ISdkBackend::Install(&backend);
        world.Assets().SetRootFolder(KL_SOURCE_DIR "/assets");
        clock = std::make_unique<Engine::TestClock>(world);
        client = world.CreateNode("Client").Add<Client>();
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.ZUV, std::make_unique<ZUVManager>());
        });
        receiver = world.CreateNode("ZUVBridgeReceiver").Add<ZUVBridgeReceiver>();
        receiver->SetInbox(&inbox);
        client->PreLoad();
        bool started = false;
        client->InitStart([&started] { started = true; }, nullptr);
        for (int i = 0; i < 60 && !started; ++i) clock->Step();
        // The first init is answered so that start-up ends; the fuzzer's inits come later.
        if (!started && !backend.ids.empty()) receiver->OnSendCallback(std::to_string(backend.ids.back()) + "|{}");
        for (int i = 0; i < 60 && !started; ++i) clock->Step();
        Check(started);
        // The game's own last word on the log switch must not bring the lines back.
        Fuzz::QuietLog();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    ZUVManager& zuv = *game.client->ZUV;
    game.backend.ids.clear();
    game.backend.config.clear();

    // Each callback counts its runs; a run while a message is being handed over is a fault too.
    auto runs = std::make_shared<std::map<int, int>>();
    auto handing = std::make_shared<bool>(false);
    int made = 0;
    auto counted = [&made, runs, handing]() {
        const int n = made++;
        return [n, runs, handing](const std::shared_ptr<JObject>& answer) {
            Check(!*handing);
            Check(++(*runs)[n] == 1);
            if (answer) answer->ToString();
        };
    };
    bool initDone = false;
    zuv.InitSdk([&initDone] { initDone = true; });
    const int32_t initId = game.backend.ids.empty() ? -1 : game.backend.ids.back();
    zuv.Purchase(JObject::New(), counted());
    zuv.SignIn("Google", counted());
    zuv.ShowVideoAds("fuzz", counted(), counted(), counted());
    zuv.GetCloudFileUrl("AllModInfo", counted());

    std::string_view input = Fuzz::Text(data, size);
    size_t lines = 0;
    while (!input.empty() && ++lines <= 64) {
        const size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.empty()) continue;
        const std::string_view rest = line.substr(1);
        *handing = true;
        switch (line[0]) {
            case 'e': game.receiver->OnSendEvent(rest); break;
            case 'E': game.inbox.PostEvent(std::string(rest)); break;
            case 'c': game.receiver->OnSendCallback(rest); break;
            case 'C': game.inbox.PostCallback(std::string(rest)); break;
            case 'i': game.receiver->OnSendCallback(std::to_string(initId) + "|" + std::string(rest)); break;
            case 'a':
                if (!game.backend.ids.empty())
                    game.receiver->OnSendCallback(std::to_string(game.backend.ids.back()) + "|" + std::string(rest));
                break;
            case 'g': {
                const size_t eq = rest.find('=');
                game.backend.config[std::string(rest.substr(0, eq))] =
                    eq == std::string_view::npos ? std::string() : std::string(rest.substr(eq + 1));
                game.client->Config->GetValue(std::string(rest.substr(0, eq)));
                break;
            }
            default: break;
        }
        *handing = false;
        // Answers run a frame after they arrive; the inbox drains once a frame.
        game.clock->Step();
    }
    game.clock->Step(2);
    game.client->Config->ApplyConfig();
    // Whatever was not answered is answered now, so nothing waits into the next input; an id
    // answered twice finds nothing the second time.
    for (int32_t id : game.backend.ids)
        if (id > 0) game.receiver->OnSendCallback(std::to_string(id) + "|{}");
    game.clock->Step(2);
    Check(zuv.Registry()->PendingCallbacks() == 0);
    Check(initDone);
    return 0;
}
