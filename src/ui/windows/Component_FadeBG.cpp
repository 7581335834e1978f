/*
 * Runs one full-screen fade at a time, held in a static slot. Show raises the component and hands
 * the action over in a message; Open then builds a sequence that fades in, runs the action, fades
 * out and closes the component.
 */
#include "ui/windows/Component_FadeBG.h"

#include <memory>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/windows/Msg_Component_FadeBG.h"
#include "ui/windows/OverlaySlot.h"
#include "ui/windows/UIOverlay.h"

namespace {

OverlaySlot<Component_FadeBG>& Slot() {
    static OverlaySlot<Component_FadeBG> slot;
    return slot;
}

}  // namespace

Component_FadeBG::Component_FadeBG() : UIComponent(Path) { Load(); }

Component_FadeBG* Component_FadeBG::Instance() { return Slot().Live(); }

void Component_FadeBG::Show(std::function<void()> onDone) {
    Component_FadeBG& fade = Slot().Ensure();
    if (!fade.IsLoaded()) return;
    UIOverlay::MoveToTop(*fade.Root());
    auto msg = std::make_shared<Msg_Component_FadeBG>();
    msg->OnDone = std::move(onDone);
    fade.Open(msg);
}

void Component_FadeBG::Open(const Engine::WindowMsgPtr& msg) {
    UIComponent::Open(msg);
    Engine::Node& root = *Root();
    if (!canvasGroup) {
        auto* group = root.Get<Engine::CanvasGroup>();
        canvasGroup = Engine::Handle<Engine::CanvasGroup>(group ? group : root.Add<Engine::CanvasGroup>());
    }
    Engine::CanvasGroup& group = *canvasGroup;
    group.SetAlpha(0);
    // The earlier sequence is dropped first, as two of them would fight over the same alpha.
    tweenSeq.Kill();
    const auto m = Engine::MsgAs<Msg_Component_FadeBG>(msg);
    std::function<void()> onDone = m ? m->OnDone : nullptr;
    tweenSeq = Engine::Tweens::Sequence(group);
    // Each half takes a quarter of the duration: with 2, the action runs at 0.5 s and the fade
    // closes at 1 s.
    tweenSeq.Append(Engine::UiTweens::GroupAlpha(group, 1, duration * 0.25))
        .AppendCallback([onDone] {
            // Guarded, so that an exception from the action does not break out into the sequence
            // that still has to fade out.
            if (onDone) Engine::Guard("fade done", [&] { onDone(); });
        })
        .Append(Engine::UiTweens::GroupAlpha(group, 0, duration * 0.25))
        .AppendCallback([this] { Close(); });
    tweenSeq.SetUnscaled();
}
