// The saved document is the one file a player (or a broken disk) can hand the game whole. The
// first byte of the input says how it lies on disk, the rest is the document:
//   0  the main copy, as it stands (a plain JSON file, cipher text or garbage)
//   1  the main copy, encrypted and Base64-encoded as the game writes it
//   2  an empty main copy and the document, encrypted, as the backup
// The game reads it back as a start does (every module's InitInfo over what the archive
// gives), deals or rebuilds the table from it, and takes an undo and a draw. Whatever the file
// holds, the table ends with its 52 cards.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/ClientModules.h"
#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/AudioOutput.h"
#include "engine/ui/UiAssets.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "foundation/util/WallClock.h"
#include "table/GameManager.h"
#include "table/InputBlocker.h"
#include "table/TableScene.h"
#include "table/view/CardItemsDeck.h"

namespace fs = std::filesystem;
using Fuzz::Check;

namespace {

// The built asset folder (art and data tables come from the build): run.sh names it.
fs::path Assets() {
    const char* given = std::getenv("KL_FUZZ_ASSETS");
    return given && *given ? fs::path(given) : fs::path(KL_SOURCE_DIR) / "build/assets";
}

// The whole game below the windows, started once: the client with every module over a data
// folder of its own, and the table's scene.
struct Game {
    fs::path folder;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::TestClock> clock;
    std::shared_ptr<Engine::SilentAudioOutput> audio = std::make_shared<Engine::SilentAudioOutput>();
    Client* client = nullptr;
    GameManager* table = nullptr;

    Game() {
        Fuzz::QuietLog();
        folder = fs::temp_directory_path() / ("kl_fuzz_save_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path assets = Assets();
        Check(fs::exists(assets / "data/GameData.db"));
        AESKey::Setup(assets, folder);
        Engine::StoredSettings::Setup(folder);
        WallClock::Set(1718000000);
        Engine::AudioOutput::SetCurrent(audio);
        InputBlocker::Install(nullptr);
        world = std::make_unique<Engine::World>();
        world->Assets().SetRootFolder(assets);
        Engine::UiAssets::RegisterHeadless(world->Assets());
        clock = std::make_unique<Engine::TestClock>(*world);
        Engine::ScreenInfo& screen = world->Screen();
        screen.SetSize(1080, 1920);
        screen.SetOrientation(Engine::ScreenInfo::OrientationForSize(1080, 1920));
        screen.SetCanvasSize(Engine::ScreenInfo::CanvasForScreen(1080, 1920, screen.IsPortrait()));
        client = world->CreateNode("Client").Add<Client>();
        client->SetModuleFactory(&ClientModules::Create);
        client->SetDataFolder(folder);
        client->PreLoad();
        bool inited = false;
        client->InitStart([&inited] { inited = true; }, nullptr);
        for (int i = 0; i < 1200 && !inited; ++i) clock->Step();
        Check(inited);
        table = &TableScene::Build(*world);
        InputBlocker::Hide();
        Fuzz::QuietLog();
    }

    // Frames of a tenth of a second: the deal's flights and waits end in few frames, and the
    // fuzzer gets more documents through.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            clock->StepBy(0.1);
        }
        return done();
    }
};

void Write(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    if (size == 0 || size > 64 * 1024) return 0;
    const std::string_view document = Fuzz::Text(data + 1, size - 1);

    // Whatever the last input left aside or backed up must not be read in place of this one.
    ArchiveManager& archive = *game.client->Archive;
    archive.CancelBackup();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(game.folder, ec))
        if (entry.path().filename().string().rfind(ArchiveManager::MainName, 0) == 0) fs::remove(entry.path(), ec);
    switch (data[0] % 3) {
        case 0:
            Write(archive.MainPath(), document);
            break;
        case 1:
            Write(archive.MainPath(), AESUtil::DefaultEncrypt(document).value_or(""));
            break;
        default:
            Write(archive.MainPath(), "");
            Write(archive.BackupPath(), AESUtil::DefaultEncrypt(document).value_or(""));
            break;
    }

    bool loaded = false;
    game.client->ReloadInfo([&loaded] { loaded = true; });
    Check(game.StepUntil([&] { return loaded; }, 600));

    bool dealt = false;
    // A new game is how the table deals again in a run: the old views go and the deal or the
    // board the game module now holds is laid out.
    game.table->NewGame([&dealt] { dealt = true; });
    Check(game.StepUntil([&] { return dealt && game.table->IsSettled(); }, 1200));
    Check(game.table->CardViewCount() == 52);

    // A move on what was rebuilt: the saved steps' undo, then a draw.
    game.table->UndoGame();
    game.StepUntil([&] { return game.table->IsSettled(); }, 600);
    if (CardItemsDeck* deck = game.table->GetScene().DeckContainer.Get()) game.world->Pointer().Tap(deck->GetNode());
    game.StepUntil([&] { return game.table->IsSettled(); }, 600);
    Check(game.table->CardViewCount() == 52);
    return 0;
}
