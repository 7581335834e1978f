#pragma once

#include <memory>
#include <vector>

#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "engine/ui/Window.h"
#include "progress/GameDataManager.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/WindowEnum.h"

// The head-up display as far as a window over the table talks to it.
class HudProbe : public Engine::Window {
public:
    std::vector<Window_Main_MsgEnum> got;
    void OnMessage(const Engine::WindowMsgPtr& msg) override {
        if (auto m = Engine::MsgAs<Msg_Window_Main>(msg)) got.push_back(m->MsgEnum);
    }
};

// The game's windows over a client of the configuration, event and game modules, with a probe
// where the head-up display would be.
struct ProbedHudFixture : InterfaceFixture {
    Client* client = nullptr;
    HudProbe* hud = nullptr;

    void StartClientAndHud() {
        Engine::Node& clientNode = world->CreateNode("Client");
        client = clientNode.Add<Client>();
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.Event, std::make_unique<EventManager>());
            c.AddModule(c.Game, std::make_unique<GameDataManager>());
        });
        client->PreLoad();
        Put("Windows/Test_Hud", R"({"stretch": true})");
        registry.Unregister(WindowId(WindowEnum::Main));
        registry.Register<HudProbe>(WindowId(WindowEnum::Main), "Windows/Test_Hud");
        Start();
        hud = static_cast<HudProbe*>(manager->Show(WindowId(WindowEnum::Main)));
    }
    GameDataManager& Game() { return *client->Game; }
};
