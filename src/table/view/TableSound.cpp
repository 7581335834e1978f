/*
 * Plays a clip through an installed player if there is one, otherwise from the current world's
 * assets.
 */
#include "table/view/TableSound.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/AudioClip.h"
#include "engine/ui/AudioOutput.h"

namespace {

TableSound::Player& InstalledPlayer() {
    // Built on first use, so a player can be set even during static initialisation.
    static TableSound::Player player;
    return player;
}

void PlayFromAssets(std::string_view clip) {
    Engine::World* world = Engine::World::Current();
    // With no world or no such clip, the call ends silently.
    if (!world) return;
    const std::shared_ptr<Engine::AudioClip> sound = world->Assets().Load<Engine::AudioClip>("audio", clip);
    if (sound) Engine::AudioOutput::Current().Play(*sound, 1, false);
}

}  // namespace

void TableSound::Play(std::string_view clip) {
    if (const Player& player = InstalledPlayer()) {
        player(clip);
        return;
    }
    PlayFromAssets(clip);
}

// Passing an empty player brings back playing from assets.
void TableSound::SetPlayer(Player player) { InstalledPlayer() = std::move(player); }
