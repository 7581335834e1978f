#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameStartup.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/AudioOutput.h"
#include "engine/ui/RecordingRenderer.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/WindowManager.h"
#include "table/GameManager.h"
#include "table/TableBackdrop.h"
#include "table/view/CardLook.h"
#include "ui/windows/WindowEnum.h"

namespace fs = std::filesystem;

namespace {

// The whole game as it starts, headless, in a data folder of its own.
class StartingGame {
public:
    StartingGame() {
        folder_ = fs::temp_directory_path() / ("kl_reveal_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        Engine::StoredSettings::Setup(folder_);
        Engine::AudioOutput::SetCurrent(std::make_shared<Engine::SilentAudioOutput>());
        world_ = std::make_unique<Engine::World>();
        world_->Assets().SetRootFolder(fs::path(KL_BINARY_DIR) / "assets");
        Engine::UiAssets::RegisterHeadless(world_->Assets());
        world_->Screen().SetSize(1080, 1920);
        world_->Screen().SetCanvasSize({1080, 1920});
        clock_ = std::make_unique<Engine::TestClock>(*world_);
        GameStartup::Options options;
        options.dataFolder = folder_;
        game_ = GameStartup::Start(*world_, options);
    }
    ~StartingGame() {
        game_.reset();
        clock_.reset();
        world_.reset();
        Engine::AudioOutput::SetCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    Engine::World& world() { return *world_; }
    GameStartup& game() { return *game_; }
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            clock_->Step();
        }
        return done();
    }
    // How many draw calls of the frame as it stands use that picture's texture.
    int CallsWith(const Engine::SpriteRef& sprite) {
        Engine::RecordingRenderer frame;
        world_->Draw(frame);
        int n = 0;
        for (const auto& call : frame.Calls())
            if (sprite && call.texture == sprite->GetTexture()) ++n;
        return n;
    }

private:
    fs::path folder_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::TestClock> clock_;
    std::unique_ptr<GameStartup> game_;
};

// The start window lets the loading backdrop show through; the table, built behind the
// interface from the start, must not show with it until its first game is there.
TEST(TableReveal, TheStartWindowShowsNoneOfTheTableWhichAppearsOnceDealt) {
    StartingGame g;
    const int start = WindowId(WindowEnum::Start);
    ASSERT_TRUE(g.StepUntil([&] { return g.game().Windows().IsOpen(start); }, 60));
    g.StepUntil([] { return false; }, 20);  // the window's own fade in
    ASSERT_TRUE(g.game().Windows().IsOpen(start));

    // Every place of the table is a sprite of one atlas, so one texture stands for them all.
    const Engine::SpriteRef place = CardLook::Sprite(g.world(), "Atlas/Table", "empty_foundation");
    const Engine::SpriteRef backdrop = g.world().Assets().Load<Engine::Sprite>("sprite", TableBackdrop::DefaultBackdrop);
    ASSERT_TRUE(place && backdrop);
    EXPECT_EQ(g.CallsWith(place), 0) << "the table's places show through the start window";
    EXPECT_EQ(g.CallsWith(backdrop), 1) << "only the loading backdrop lies under the start window";

    ASSERT_TRUE(g.StepUntil([&] { return g.game().Ready() && g.game().Table()->IsSettled(); }));
    EXPECT_FALSE(g.game().Windows().IsOpen(start));
    EXPECT_GE(g.CallsWith(place), 11) << "the four foundations and seven columns show on the dealt table";
}

}  // namespace
