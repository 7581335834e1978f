#include "app/GameStartup.h"

#include "app/ClientModules.h"
#include "app/SdkSetup.h"
#include "client/Client.h"
#include "client/UITextToLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "foundation/security/AESKey.h"
#include "platform/ITipView.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/ComponentTipView.h"
#include "ui/windows/GameWindowLoader.h"
#include "ui/windows/GameWindows.h"
#include "ui/windows/ScreenView_Main.h"
#include "ui/windows/Window_Loading.h"

std::unique_ptr<GameStartup> GameStartup::Start(Engine::World& world, const Options& options) {
    std::unique_ptr<GameStartup> game(new GameStartup());
    AESKey::Setup(world.Assets().RootFolder(), options.dataFolder);
    Engine::Text::SetShownHook(&UITextToLocal::OnTextShown);

    SdkSetup::Options sdk;
    sdk.scenarioPath = options.sdkScenario;
    sdk.tracePath = options.sdkTrace;
    sdk.dataFolder = options.dataFolder;
    game->sdk_ = SdkSetup::Start(world, sdk);

    AudioManager::Create(world).PlayRandomMusic();
    if (!Window_Loading::Create(world)) Engine::Log::Error("[App] The loading backdrop did not load");

    Engine::WindowRegistry registry;
    GameWindows::Register(registry);
    game->windows_ = std::make_unique<Engine::WindowManager>(world, std::move(registry));
    game->loader_ = std::make_unique<GameWindowLoader>(*game->windows_);
    game->tips_ = std::make_unique<ComponentTipView>();
    ITipView::Install(game->tips_.get());

    Engine::Node& clientNode = world.CreateNode("Client");
    game->clientNode_ = clientNode.GetHandle();
    Client* client = clientNode.Add<Client>();
    ClientModules::Install(*client);
    client->SetWindowLoader(game->loader_.get());
    client->SetDataFolder(options.dataFolder);

    Engine::Node& viewNode = world.CreateNode("ScreenView_Main");
    world.DontDestroyOnLoad(viewNode);
    game->viewNode_ = viewNode.GetHandle();
    viewNode.Add<ScreenView_Main>()->BeginInit();
    return game;
}

GameStartup::~GameStartup() {
    if (Client* client = GetClient()) client->SetWindowLoader(nullptr);
    ITipView::Install(nullptr);
    Engine::Text::SetShownHook(nullptr);
    if (Engine::Node* n = viewNode_.Get()) n->Destroy();
    if (Engine::Node* n = clientNode_.Get()) n->Destroy();
    windows_.reset();
}

Client* GameStartup::GetClient() const {
    Engine::Node* n = clientNode_.Get();
    return n ? n->Get<Client>() : nullptr;
}
