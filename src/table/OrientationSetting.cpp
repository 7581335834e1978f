/*
 * Reads the stored orientation choice and turns a choice into requests on the current world's
 * screen.
 */
#include "table/OrientationSetting.h"

#include "engine/core/World.h"
#include "foundation/security/StoredSettingsAES.h"

namespace {
constexpr const char* Key = "OrientationSet";
}

bool OrientationSetting::IsSquareScreen() {
    const Engine::World* world = Engine::World::Current();
    // A zero height cannot be divided by, so it counts as not square.
    if (!world || world->Screen().Height() <= 0) return false;
    const float r = static_cast<float>(world->Screen().Width()) / static_cast<float>(world->Screen().Height());
    return r >= 0.7f && r < 1.4f;
}

int OrientationSetting::GetOrientationSetting() {
    return StoredSettingsAES::GetInt(Key, IsSquareScreen() ? Free : Portrait);
}

void OrientationSetting::ApplyOrientationSetting(int value) {
    // Stored before the world check, so the choice is kept even when there is no screen to turn.
    StoredSettingsAES::SetInt(Key, value);
    Engine::World* world = Engine::World::Current();
    if (!world) return;
    Engine::ScreenInfo& screen = world->Screen();
    if (value == Portrait) {
        screen.RequestOrientation(Engine::ScreenOrientation::Portrait);
    } else if (value == Landscape) {
        screen.RequestOrientation(Engine::ScreenOrientation::LandscapeLeft);
        screen.SetAutoRotation(false, false, true, true);
        screen.RequestOrientation(Engine::ScreenOrientation::AutoRotation);
    } else {
        // A value other than 1 or 2 also ends here and rotates freely.
        screen.SetAutoRotation(true, true, true, true);
        screen.RequestOrientation(Engine::ScreenOrientation::AutoRotation);
    }
}
