/*
 * Runs the real client and table scene headless on a stepped clock, so tests can play moves and
 * read back piles, sounds and the saved text. The constructor sets up process-wide state first
 * (log flag, keys, settings, wall clock, audio output), then the world, client and table; the
 * destructor undoes part of that. After construction, time moves only when a test steps the clock,
 * and the waiting helpers all go through StepUntil. The save text is reached through one global
 * pointer, so only one fixture may be alive at a time.
 */
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "app/ClientModules.h"
#include "client/ArchiveManager.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/ui/UiAssets.h"
#include "foundation/security/AESKey.h"
#include "foundation/util/WallClock.h"
#include "table/InputBlocker.h"
#include "table/TableScene.h"

namespace fs = std::filesystem;

namespace {

std::string* g_saved = nullptr;
int g_fixtures = 0;

// Passes a module through unchanged; only the ArchiveManager specialization below alters
// behaviour.
template <class M>
class TableModule : public M {};

// The saved document lives in the fixture.
template <>
class TableModule<ArchiveManager> : public ArchiveManager {
public:
    std::string Read(bool backup) override {
        // A backup read, or a first run with no text, yields an empty JSON object, so the caller
        // still gets a document to parse.
        if (backup || !g_saved || g_saved->empty()) return "{}";
        return *g_saved;
    }
    void Save(const std::string& text, bool) override {
        if (g_saved) *g_saved = text;
    }
};

}  // namespace

TableFixture::TableFixture(int width, int height, std::string saved, std::function<void(GameDataManager&)> edit)
    : saved_(std::move(saved)) {
    logWasEnabled_ = Engine::Log::IsEnabled();
    // The process id separates test runs in parallel, the counter separates fixtures within one
    // run: process 4321 gets kl_table_4321_1, then kl_table_4321_2.
    folder_ = fs::temp_directory_path() / ("kl_table_" + std::to_string(::getpid()) + "_" + std::to_string(++g_fixtures));
    fs::create_directories(folder_);
    const fs::path assets = fs::path(KL_BINARY_DIR) / "assets";
    AESKey::Setup(assets, folder_);
    Engine::StoredSettings::Setup(folder_);
    WallClock::Set(1718000000);
    audio_ = std::make_shared<Engine::SilentAudioOutput>();
    Engine::AudioOutput::SetCurrent(audio_);
    InputBlocker::Install(nullptr);
    g_saved = &saved_;
    world_ = std::make_unique<Engine::World>();
    world_->Assets().SetRootFolder(assets);
    Engine::UiAssets::RegisterHeadless(world_->Assets());
    clock_ = std::make_unique<Engine::TestClock>(*world_);
    SetScreen(width, height);
    client_ = world_->CreateNode("Client").Add<Client>();
    client_->SetModuleFactory([](Client& c) { ClientModules::CreateAs<TableModule>(c); });
    client_->SetDataFolder(folder_);
    client_->PreLoad();
    bool inited = false;
    client_->InitStart([&inited] { inited = true; }, nullptr);
    // Startup finishes over several frames, so step until the callback fires, giving up after
    // 1200.
    for (int i = 0; i < 1200 && !inited; ++i) clock_->Step();
    EXPECT_TRUE(inited) << "the client did not start";
    if (edit) edit(*client_->Game);
    table_ = &TableScene::Build(*world_);
    InputBlocker::Hide();
    // Drops the clips played during setup, so a test's first call returns only its own.
    TakeSounds();
}

TableFixture::~TableFixture() {
    // The world goes while g_saved still points at saved_, so a save during teardown has a live
    // string to land in.
    world_.reset();
    g_saved = nullptr;
    Engine::AudioOutput::SetCurrent(nullptr);
    WallClock::UseSystemClock();
    std::error_code ec;
    fs::remove_all(folder_, ec);
    Engine::Log::SetEnabled(logWasEnabled_);
}

void TableFixture::SetScreen(int width, int height) {
    Engine::ScreenInfo& screen = world_->Screen();
    screen.SetSize(width, height);
    screen.SetOrientation(Engine::ScreenInfo::OrientationForSize(width, height));
    // The canvas depends on IsPortrait, so the orientation must be set first.
    screen.SetCanvasSize(Engine::ScreenInfo::CanvasForScreen(width, height, screen.IsPortrait()));
}

bool TableFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        clock_->Step();
    }
    // Checks once more, as the last step may have met the condition.
    return done();
}

bool TableFixture::Start(bool animate, int maxFrames) {
    bool finished = false;
    table_->StartGame([&finished] { finished = true; }, animate);
    // The callback alone is not enough: it can fire before the table accepts input.
    return StepUntil([&] { return finished && table_->IsSettled(); }, maxFrames);
}

bool TableFixture::Settle(int maxFrames) {
    return StepUntil([&] { return table_->IsSettled(); }, maxFrames);
}

std::vector<int> TableFixture::Pile(int rootId) const {
    std::vector<int> ids;
    // An unknown root gives an empty list, just like an empty pile.
    if (CardItem* root = View(rootId))
        for (CardItem* card : root->GetChildCardsList()) ids.push_back(card->Id());
    return ids;
}

std::vector<std::string> TableFixture::TakeSounds() {
    std::vector<std::string> names;
    const auto& history = audio_->History();
    for (size_t i = soundsSeen_; i < history.size(); ++i) names.push_back(history[i].clip);
    soundsSeen_ = history.size();
    return names;
}

TableFixture::PileFaces TableFixture::Faces() const {
    PileFaces piles;
    for (int id : {-105, -106, -107, -108, -109, -110, -111, -101, -102, -103, -104, -100, -300}) {
        std::vector<std::pair<int, bool>> pile;
        for (int card : Pile(id)) pile.push_back({card, View(card)->ShowsOpen()});
        piles.push_back(pile);
    }
    return piles;
}

void TableFixture::PointerDrag(int card, Engine::Vec2 end) { PointerDrag(View(card)->GetNode().RectCenterWorld().XY(), end); }

void TableFixture::PointerDrag(Engine::Vec2 from, Engine::Vec2 end) {
    auto& pointer = world_->Pointer();
    pointer.Press(from);
    clock_->Step();
    // Fractions of the whole path, one frame each: from x 100 to 200 the pointer visits 130, 170
    // and 200.
    for (float k : {0.3f, 0.7f, 1.0f}) {
        pointer.MoveTo(from + (end - from) * k);
        clock_->Step();
    }
    pointer.Release(end);
    clock_->Step();
}
