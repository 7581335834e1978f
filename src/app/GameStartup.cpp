/*
 * Composes the full game in one world and joins layers that do not know each other. Start installs
 * the hooks, then brings up the SDK, the sound, the windows, the client, the table and the main
 * screen in that order. The table is built there but dealt only when the ContinueGame action runs,
 * and the game is ready once the input block is lifted after that. Signals lead from the table to
 * the head-up display, and HudActions leads back to the table. The destructor takes out the
 * connections that lead into this object before it frees what they point to.
 */
#include "app/GameStartup.h"

#include "app/ClientModules.h"
#include "app/SdkSetup.h"
#include "client/Client.h"
#include "client/EventManager.h"
#include "client/UITextToLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OrientationFits.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "foundation/scene/ScreenOrientationFit.h"
#include "foundation/scene/TweenCanvasGroupAlpha.h"
#include "foundation/security/AESKey.h"
#include "platform/ITipView.h"
#include "progress/GameDataManager.h"
#include "progress/TaskManager.h"
#include "rules/DeckParse.h"
#include "table/GameManager.h"
#include "table/InputBlocker.h"
#include "table/Item_LeftHand.h"
#include "table/TableScene.h"
#include "table/view/TableSound.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/HudActions.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/TablePause.h"
#include "ui/windows/WindowEnum.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/ComponentTipView.h"
#include "ui/windows/GameWindowLoader.h"
#include "ui/windows/GameWindows.h"
#include "ui/windows/ScreenView_Main.h"
#include "ui/windows/Window_Loading.h"

std::unique_ptr<GameStartup> GameStartup::Start(Engine::World& world, const Options& options) {
    std::unique_ptr<GameStartup> game(new GameStartup());
    game->deal_ = options.deal;
    AESKey::Setup(world.Assets().RootFolder(), options.dataFolder);
    // These three are in place before the loading backdrop and the windows are created, so
    // interface nodes made from here on already find them.
    ConnectGroupFade();
    ConnectOrientationFit();
    Engine::Text::SetShownHook(&UITextToLocal::OnTextShown);

    SdkSetup::Options sdk;
    sdk.scenarioPath = options.sdkScenario;
    sdk.tracePath = options.sdkTrace;
    sdk.dataFolder = options.dataFolder;
    game->sdk_ = SdkSetup::Start(world, sdk);

    AudioManager::Create(world).PlayRandomMusic();
    if (!Window_Loading::Create(world)) Engine::Log::Error("[App] The loading backdrop did not load");

    // The registry is filled before it is moved into the manager, and the loader is built on that
    // manager, so the three steps cannot change places.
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

    // Comes before the main screen: BeginInit starts the path that ends at the head-up display,
    // and the actions that display calls must already be set by then.
    game->ConnectTable(world);

    Engine::Node& viewNode = world.CreateNode("ScreenView_Main");
    world.DontDestroyOnLoad(viewNode);
    game->viewNode_ = viewNode.GetHandle();
    viewNode.Add<ScreenView_Main>()->BeginInit();
    return game;
}

// The table sits behind the interface: it is built now, hands itself to the game module once
// the modules exist, and is dealt when the head-up display first opens and continues the game.
void GameStartup::ConnectTable(Engine::World& world) {
    GameManager& table = TableScene::Build(world);
    tableNode_ = table.GetNode().GetHandle();

    InstallTableBlocker();
    TableSound::SetPlayer([](std::string_view clip) { AudioManager::PlaySfx(clip); });
    // GameManager::Inst is looked up at each call instead of being captured, so a pause that comes
    // while no table stands does nothing. The actions below do the same.
    TablePause::SetSink([](bool paused) {
        if (GameManager::Inst) GameManager::Inst->PauseGame(paused);
    });

    // The offers capture this raw pointer. Their subscriptions are cleared first in the
    // destructor, well before windows_ is reset, so no offer reaches a freed manager.
    Engine::WindowManager* windows = windows_.get();
    const int hud = WindowId(WindowEnum::Main);
    offerSubs_.push_back(table.AutoCompleteOffer.Connect([windows, hud] {
        windows->Send(hud, Msg_Window_Main::Make(Window_Main_MsgEnum::AutoComplete));
    }));
    offerSubs_.push_back(table.HintPropOffer.Connect([windows, hud] {
        windows->Send(hud, Msg_Window_Main::Make(Window_Main_MsgEnum::HintProp));
    }));

    HudActions& actions = HudActions::Current();
    actions.HintGame = [] {
        if (GameManager::Inst) GameManager::Inst->HintGame();
    };
    actions.UndoGame = [] {
        if (GameManager::Inst) GameManager::Inst->UndoGame();
    };
    actions.AutoCompleteGame = [] {
        if (GameManager::Inst) GameManager::Inst->AutoCompleteGame();
    };
    // The caller gets its answer in every case: with no table the && stops before MagicGame and
    // done receives false. ShuffleGame follows the same pattern.
    actions.MagicGame = [](std::function<void(bool)> done) {
        const bool used = GameManager::Inst && GameManager::Inst->MagicGame();
        if (done) done(used);
    };
    actions.ShuffleGame = [](std::function<void(bool)> done) {
        const bool used = GameManager::Inst && GameManager::Inst->ShuffleGame();
        if (done) done(used);
    };
    actions.IsTaskUnlocked = [] {
        const Client* client = Client::Inst;
        return client != nullptr && client->Task != nullptr && client->Task->IsUnlocked();
    };
    // Captures this, which is why the destructor puts the default actions back. ApplyDeal has to
    // run before ContinueGame, since it replaces the match data that ContinueGame then picks up;
    // on later entries it finds no deal left and changes nothing.
    actions.ContinueGame = [this] {
        Client* client = Client::Inst;
        GameDataManager* data = client ? client->Game : nullptr;
        if (!data) {
            Engine::Log::Error("[App] No game module to open the table with");
            return;
        }
        ApplyDeal();
        // Only a hide sets ready_, and nothing here clears it again: a block raised later in play
        // does not make the game unready.
        data->SetInputBlock([this](bool shown, float limit) {
            if (shown) {
                InputBlocker::Show(limit);
                return;
            }
            InputBlocker::Hide();
            ready_ = true;
        });
        data->ContinueGame();
    };
}

void GameStartup::InstallTableBlocker() {
    // One owner for every block the table and the game flow raise, apart from the windows' own.
    static const int tableBlockOwner = 0;
    // The owner is known by the address of tableBlockOwner, not by its value. The same pointer
    // goes to Show, Hide and HasClaim, and being static it outlives this call, as the stored
    // lambdas need.
    InputBlocker::Install(
        [](bool shown, float limit) {
            if (shown)
                Component_Block::Show(limit, {}, &tableBlockOwner);
            else
                Component_Block::Hide(&tableBlockOwner);
        },
        [] { return Component_Block::HasClaim(&tableBlockOwner); });
}

// The scene library sits below the toolkit, so its fade is told here how to reach a group.
void GameStartup::ConnectGroupFade() {
    // The closures hold a handle, not the raw pointer: a fade that runs on after its group is
    // destroyed reads an alpha of 1, and its writes are dropped.
    auto wrap = [](Engine::CanvasGroup* g) {
        Engine::Handle<Engine::CanvasGroup> h(g);
        return TweenCanvasGroupAlpha::Group{[h] { return h ? h->Alpha() : 1.0f; },
                                            [h](float a) {
                                                if (h) h->SetAlpha(a);
                                            }};
    };
    // The first accessor only looks and answers nullopt when the node has no group; the second
    // adds a group to the node and wraps that.
    TweenCanvasGroupAlpha::SetGroupAccess(
        {[wrap](Engine::Node& n) -> std::optional<TweenCanvasGroupAlpha::Group> {
             if (auto* g = n.Get<Engine::CanvasGroup>()) return wrap(g);
             return std::nullopt;
         },
         [wrap](Engine::Node& n) { return wrap(n.Add<Engine::CanvasGroup>()); }});
}

// The scene library sits below the toolkit too: the template reader hands each node with
// orientation overrides to this maker, which turns them into the fit's landscape layout.
void GameStartup::ConnectOrientationFit() {
    ScreenOrientationFit::SetEnvironment(
        {[] {
             const GameDataManager* game = Client::Inst ? Client::Inst->Game : nullptr;
             return game != nullptr && game->IsLeftHandSet;
         },
         [](const Engine::Node& n) { return n.Get<Item_LeftHand>() != nullptr; },
         [](Engine::Owner owner, std::function<void()> apply) {
             // Without a client or its event module the list comes back empty, and the fit then
             // hears of no refresh. Otherwise it holds two subscriptions, one for each event, both
             // running the same apply.
             std::vector<Engine::Subscription> subs;
             EventManager* events = Client::Inst ? Client::Inst->Event : nullptr;
             if (events == nullptr) return subs;
             for (ClientEvent id : {ClientEvent::LeftHandRefresh, ClientEvent::ScreenOrientationRefresh})
                 subs.push_back(events->Subscribe(id, [apply](ClientEvent, const EventArgs&) { apply(); }, owner));
             return subs;
         }});
    Engine::OrientationFits::SetFactory([](Engine::Node& node, const Engine::RectValues& portrait, const Engine::RectValues& landscape) {
        ScreenOrientationFit* fit = node.Add<ScreenOrientationFit>();
        ScreenOrientationInfo& info = fit->Landscape;
        // Anchors are overridden as a whole, so a corner the template leaves out is filled from
        // the node's present anchors. A node with AnchorMin (0, 0) and a landscape anchorMax of
        // (1, 0.5) gets Anchor = {0, 0, 1, 0.5}.
        if (landscape.anchorMin || landscape.anchorMax) {
            const Engine::Vec2 min = landscape.anchorMin.value_or(node.AnchorMin());
            const Engine::Vec2 max = landscape.anchorMax.value_or(node.AnchorMax());
            info.SetAnchor = true;
            info.Anchor[0] = min.x;
            info.Anchor[1] = min.y;
            info.Anchor[2] = max.x;
            info.Anchor[3] = max.y;
        }
        // From here on each property raises its own flag, and only when the template gives a
        // value. That keeps an override of zero apart from no override at all.
        if (landscape.position) {
            info.SetPos = true;
            info.AnchoredPosition = *landscape.position;
        }
        if (landscape.size) {
            info.SetSize = true;
            info.Size = *landscape.size;
        }
        if (landscape.rotation) {
            info.SetAngle = true;
            info.Angle = *landscape.rotation;
        }
        if (landscape.pivot) {
            info.SetPivot = true;
            info.Pivot = *landscape.pivot;
        }
        if (landscape.scale) {
            info.SetFixedScale = true;
            info.FixedScale = *landscape.scale;
        }
        if (landscape.active) {
            info.SetActive = true;
            info.Active = *landscape.active;
            // A node with no stated portrait value counts as active in portrait. This is filled in
            // only along with a landscape override of the same property.
            fit->PortraitActive = portrait.active.value_or(true);
        }
    });
}

// A deal from outside replaces the saved game once, on the first entry to the table.
void GameStartup::ApplyDeal() {
    if (!deal_) return;
    // The deal is spent before any check, so a missing game module or a string that does not parse
    // uses it up too. Moving the string out leaves the optional engaged; it is the reset that
    // makes the next call return at the top.
    const std::string deal = std::move(*deal_);
    deal_.reset();
    GameDataManager* data = Client::Inst ? Client::Inst->Game : nullptr;
    if (!data) return;
    if (!DeckParse::Parse(deal)) {
        Engine::Log::Warning("[App] The given deal is no deal; the saved game goes on");
        return;
    }
    // The old match is reset first, and the new deal is then written over what the reset leaves.
    // The match also takes on the present IsOneCardSet value.
    data->ResetMatch(true);
    data->CurrentData = {deal, std::string()};
    data->CurrentDataIndex = -1;
    data->CurrentOneCardSet = data->IsOneCardSet;
}

// Connections go first, then the nodes, then the window manager. The client drops its loader while
// the loader still exists. The SDK is not named because members are destroyed in reverse order of
// declaration: sdk_ is declared first, so it goes last, after the loader and the tips.
GameStartup::~GameStartup() {
    offerSubs_.clear();
    HudActions::Current() = HudActions::Defaults();
    TablePause::SetSink({});
    TableSound::SetPlayer({});
    InputBlocker::Install({});
    if (Engine::Node* n = tableNode_.Get()) n->Destroy();
    if (Client* client = GetClient()) client->SetWindowLoader(nullptr);
    ITipView::Install(nullptr);
    Engine::Text::SetShownHook(nullptr);
    if (Engine::Node* n = viewNode_.Get()) n->Destroy();
    if (Engine::Node* n = clientNode_.Get()) n->Destroy();
    windows_.reset();
}

GameManager* GameStartup::Table() const {
    Engine::Node* n = tableNode_.Get();
    return n ? n->Get<GameManager>() : nullptr;
}

void GameStartup::Quit() {
    // The world is reached through the client's node, so once that node is gone a quit does
    // nothing.
    if (Engine::Node* n = clientNode_.Get()) n->GetWorld().ApplicationQuit();
}

Client* GameStartup::GetClient() const {
    Engine::Node* n = clientNode_.Get();
    return n ? n->Get<Client>() : nullptr;
}
