#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "engine/core/TestClock.h"
#include "engine/core/Vector.h"
#include "engine/core/World.h"
#include "engine/ui/AudioOutput.h"
#include "progress/GameDataManager.h"
#include "table/GameManager.h"
#include "table/view/CardItem.h"

// The table over the game's client: a world with the built art and data tables, every module
// (the saved document kept in memory), the table's scene, on a screen of the given size in
// pixels. The client starts up before the table is built, as in the game.
class TableFixture {
public:
    // saved: the saved document at start ("" for a first run); edit runs on the game module
    // after it has loaded, before the table is built.
    explicit TableFixture(int width = 1080, int height = 1920, std::string saved = "",
                          std::function<void(GameDataManager&)> edit = {});
    ~TableFixture();

    Engine::World& world() { return *world_; }
    Engine::TestClock& clock() { return *clock_; }
    GameManager& table() { return *table_; }
    GameDataManager& data() { return *client_->Game; }
    Client& client() { return *client_; }
    const std::string& Saved() const { return saved_; }

    // Resizes the screen: the canvas follows, the orientation follows the shape.
    void SetScreen(int width, int height);
    // StartGame and frames until the table is ready; false when it never was.
    bool Start(bool animate = false, int maxFrames = 1200);
    // Frames until nothing moves; false when something still did after maxFrames.
    bool Settle(int maxFrames = 1200);
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200);

    CardItem* View(int id) const { return table_->FindCardView(id); }
    // Ids bottom to top of the pile with that root id.
    std::vector<int> Pile(int rootId) const;
    // Clips played since the last call, in order.
    std::vector<std::string> TakeSounds();

    using PileFaces = std::vector<std::vector<std::pair<int, bool>>>;
    // Ids and face states of every pile, tableau first, then foundations, stock and waste.
    PileFaces Faces() const;
    // A drag by the pointer as a hand makes it, over several frames: pressed on the card,
    // moved in three steps, released at end.
    void PointerDrag(int card, Engine::Vec2 end);
    void PointerDrag(Engine::Vec2 from, Engine::Vec2 end);

private:
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::TestClock> clock_;
    Client* client_ = nullptr;
    GameManager* table_ = nullptr;
    std::shared_ptr<Engine::SilentAudioOutput> audio_;
    size_t soundsSeen_ = 0;
    std::filesystem::path folder_;
    std::string saved_;
    bool logWasEnabled_ = true;
};

// Pile ids.
namespace Piles {
constexpr int Stock = -100;
constexpr int Waste = -300;
constexpr int Foundation(int i) { return -101 - i; }
constexpr int Column(int i) { return -105 - i; }
}  // namespace Piles
