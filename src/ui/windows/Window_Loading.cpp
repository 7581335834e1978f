/*
 * Shows the selected theme backdrop and cross-fades to a new one with two images. InitBackdrop
 * subscribes and sets the first picture without a fade; later BackdropRefresh events reach
 * UpdateBackdrop. There imgShow fades in with the new picture, and when it is done imgBackdrop
 * takes the picture over and imgShow is hidden.
 */
#include "ui/windows/Window_Loading.h"

#include <variant>

#include "client/Client.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "progress/ItemType.h"
#include "progress/ThemeManager.h"

Window_Loading* Window_Loading::Create(Engine::World& world) {
    auto tmpl = world.Assets().Load<Engine::Template>(Engine::Template::AssetKind, Path);
    Engine::Node* root = tmpl ? world.Instantiate(*tmpl) : nullptr;
    if (!root) return nullptr;
    world.DontDestroyOnLoad(*root);
    return root->Add<Window_Loading>();
}

void Window_Loading::Awake() {
    std::vector<std::string> errors;
    Bind(GetNode(), &errors);
    for (const auto& e : errors) Engine::Log::Error(std::string("[UI] ") + Path + " " + e);
}

void Window_Loading::OnDestroy() {
    // The listener was added with a plain this pointer, so it has to go before the object does.
    if (Client::IsInited() && Client::Inst->Event)
        Client::Inst->Event->RemoveListener<&Window_Loading::UpdateBackdrop>(ClientEvent::BackdropRefresh, this);
    isInitBackdrop = false;
}

Engine::SpriteRef Window_Loading::SelectedBackdrop() {
    if (!Client::Inst || !Client::Inst->Theme) return nullptr;
    auto item = Client::Inst->Theme->GetSelected(ItemType::ThemeBackDrop);
    return item ? item->GetIcon() : nullptr;
}

void Window_Loading::InitBackdrop() {
    // The flag prevents a second listener. It stays false while there is no client, so a later
    // call can still subscribe.
    if (!isInitBackdrop && Client::Inst && Client::Inst->Event) {
        Client::Inst->Event->AddListener<&Window_Loading::UpdateBackdrop>(ClientEvent::BackdropRefresh, this);
        isInitBackdrop = true;
    }
    UpdateBackdrop(ClientEvent::BackdropRefresh, {true});
}

void Window_Loading::UpdateBackdrop(ClientEvent, const EventArgs& args) {
    Engine::Image* show = imgShow.Get();
    Engine::Image* backdrop = imgBackdrop.Get();
    if (!show || !backdrop) return;
    Engine::SpriteRef sprite = SelectedBackdrop();
    if (!sprite) return;
    const bool immediate = !args.empty() && std::holds_alternative<bool>(args[0]) && std::get<bool>(args[0]);
    if (immediate) {
        show->GetNode().SetActive(false);
        // The hidden image gets the sprite too, because the comparison below uses it to recognise
        // an unchanged picture.
        show->SetSprite(sprite);
        backdrop->SetSprite(sprite);
        return;
    }
    if (show->GetSprite() == sprite) return;
    // A fade still running would drive the same alpha, and its end would hide the image too early.
    GetWorld().Tweening().KillTarget(*show);
    show->SetSprite(sprite);
    show->GetNode().SetActive(true);
    show->SetColor(Engine::Color::White().WithAlpha(0));
    Engine::Handle<Window_Loading> self(this);
    // Unscaled, so the fade keeps its two seconds whatever the game's time scale is.
    Engine::UiTweens::Fade(*show, 1, FadeSeconds).SetUnscaled().OnComplete([self] {
        if (!self) return;
        Engine::Image* s = self->imgShow.Get();
        Engine::Image* b = self->imgBackdrop.Get();
        if (!s || !b) return;
        s->GetNode().SetActive(false);
        b->SetSprite(s->GetSprite());
    });
}
