#pragma once

#include "client/EventManager.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"
#include "foundation/util/Singleton.h"

namespace Engine {
class World;
}


// The backdrop behind the start window, a scene object below the interface. Once the game has
// started it shows the player's selected backdrop and follows every change of it with a
// two-second cross-fade.
class Window_Loading : public Engine::Behaviour, public Singleton<Window_Loading>, public Engine::Props {
public:
    static constexpr const char* Path = "Windows/Window_Loading";
    static constexpr double FadeSeconds = 2;

    // The scene object, built from its template as a root of the world; null when the
    // template does not load.
    static Window_Loading* Create(Engine::World& world);

    Engine::PropElement<Engine::Image> imgBackdrop{*this, "Backdrop"};
    Engine::PropElement<Engine::Image> imgShow{*this, "Show"};
    bool isInitBackdrop = false;

    // Follows theme changes from now on and shows the selected backdrop at once.
    void InitBackdrop();
    // With a first argument true the picture changes at once, otherwise it fades in.
    void UpdateBackdrop(ClientEvent id, const EventArgs& args);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::SpriteRef SelectedBackdrop();
};
