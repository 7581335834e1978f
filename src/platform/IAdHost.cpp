#include "platform/IAdHost.h"

#include "client/Client.h"

namespace {

class LoggedAdHost final : public IAdHost {
public:
    void Silence(bool silence) override { Client::Log(silence ? "[ModAd] Sound off" : "[ModAd] Sound on"); }
    void ShowMessage(const std::string& info, const std::string& yesText, std::function<void()>) override {
        Client::Log("[ModAd] Message: " + info + " [" + yesText + "]");
    }
    bool IsNewPlayer() override { return false; }
    int GamesSinceLaunch() override { return 0; }
    void ResetGamesSinceLaunch() override {}
};

IAdHost* g_host = nullptr;

}  // namespace

void IAdHost::Install(IAdHost* host) { g_host = host; }

IAdHost& IAdHost::Current() {
    static LoggedAdHost logged;
    return g_host != nullptr ? *g_host : logged;
}
