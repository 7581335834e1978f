/*
 * Builds a windowless game in a given world and takes it down again. Start sets up the keys, the
 * SDK and then the client with its modules, and hands InitStart a callback that builds the table
 * and continues the saved game or the given deal. The session counts as ready from the first time
 * the game module lifts its input block. Client and table are held by node handle, so the
 * accessors return null once a node is gone.
 */
#include "app/GameSession.h"

#include "app/ClientModules.h"
#include "app/SdkSetup.h"
#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/security/AESKey.h"
#include "progress/GameDataManager.h"
#include "rules/DeckParse.h"
#include "table/GameManager.h"
#include "table/InputBlocker.h"
#include "table/TableScene.h"

std::unique_ptr<GameSession> GameSession::Start(Engine::World& world, const Options& options) {
    std::unique_ptr<GameSession> session(new GameSession());
    session->options_ = options;
    AESKey::Setup(world.Assets().RootFolder(), options.dataFolder);

    SdkSetup::Options sdk;
    sdk.scenarioPath = options.sdkScenario;
    sdk.tracePath = options.sdkTrace;
    sdk.dataFolder = options.dataFolder;
    session->sdk_ = SdkSetup::Start(world, sdk);

    Engine::Node& clientNode = world.CreateNode("Client");
    world.DontDestroyOnLoad(clientNode);
    session->clientNode_ = clientNode.GetHandle();
    Client* client = clientNode.Add<Client>();
    ClientModules::Install(*client);
    client->SetDataFolder(options.dataFolder);
    client->PreLoad();
    // Returning the unique_ptr moves only the pointer, not the object, so self stays good for as
    // long as the caller keeps the session.
    GameSession* self = session.get();
    Engine::World* w = &world;
    client->InitStart([self, w] { self->OpenTable(*w); }, nullptr);
    return session;
}

void GameSession::OpenTable(Engine::World& world) {
    Client* client = GetClient();
    GameDataManager* data = client ? client->Game : nullptr;
    GameManager& table = TableScene::Build(world);
    tableNode_ = table.GetNode().GetHandle();
    if (data && options_.deal) {
        if (DeckParse::Parse(*options_.deal)) {
            data->ResetMatch(true);
            data->CurrentData = {*options_.deal, std::string()};
            data->CurrentDataIndex = -1;
            data->CurrentOneCardSet = data->IsOneCardSet;
        } else {
            Engine::Log::Warning("[App] The given deal is no deal; the saved game goes on");
        }
    }
    if (!data) {
        Engine::Log::Error("[App] No game module to open the table with");
        return;
    }
    // Set before ContinueGame, so that a block raised or lifted during that call is already caught
    // here. Showing a block leaves ready_ as it is; only a hide sets it.
    data->SetInputBlock([this](bool shown, float limit) {
        if (shown) {
            InputBlocker::Show(limit);
            return;
        }
        InputBlocker::Hide();
        ready_ = true;
    });
    data->ContinueGame();
}

GameSession::~GameSession() {
    // The handles give null for a node that is already gone. The SDK is let go last, after both
    // nodes have been told to go.
    if (Engine::Node* n = tableNode_.Get()) n->Destroy();
    if (Engine::Node* n = clientNode_.Get()) n->Destroy();
    sdk_.reset();
}

Client* GameSession::GetClient() const {
    Engine::Node* n = clientNode_.Get();
    return n ? n->Get<Client>() : nullptr;
}

GameManager* GameSession::Table() const {
    Engine::Node* n = tableNode_.Get();
    return n ? n->Get<GameManager>() : nullptr;
}

void GameSession::Quit() {
    if (Engine::Node* n = clientNode_.Get()) n->GetWorld().ApplicationQuit();
}
