/*
 * Each toast is a separate component that ends itself, so there is no shared slot to manage. Show
 * spawns it, raises it to the top and opens it with the text; Open starts the fade, whose
 * completion destroys the root.
 */
#include "ui/windows/Component_CommonTip.h"

#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/windows/Msg_Component_CommonTip.h"
#include "ui/windows/UIOverlay.h"

Component_CommonTip::Component_CommonTip() : UIComponent(Path) { Load(); }

Component_CommonTip* Component_CommonTip::Show(const std::string& tipInfo) {
    auto* tip = Engine::UIComponent::Spawn<Component_CommonTip>();
    if (!tip) return nullptr;
    UIOverlay::MoveToTop(*tip->Root());
    auto msg = std::make_shared<Msg_Component_CommonTip>();
    msg->info = tipInfo;
    tip->Open(msg);
    return tip;
}

void Component_CommonTip::Open(const Engine::WindowMsgPtr& msg) {
    UIComponent::Open(msg);
    const auto m = Engine::MsgAs<Msg_Component_CommonTip>(msg);
    props.txtInfo = m ? m->info : std::string();
    CommitProps();
    Engine::Node& root = *Root();
    if (!canvasGroup) {
        auto* group = root.Get<Engine::CanvasGroup>();
        canvasGroup = Engine::Handle<Engine::CanvasGroup>(group ? group : root.Add<Engine::CanvasGroup>());
    }
    Engine::CanvasGroup& group = *canvasGroup;
    group.SetAlpha(1);
    // Opening a toast again must stop the earlier fade, or two tweens would drive one alpha and
    // the older would destroy the node early.
    root.GetWorld().Tweening().KillTarget(group);
    // A handle, because the node may already be gone when the fade completes.
    Engine::NodeHandle self(root);
    Engine::UiTweens::GroupAlpha(group, 0, FadeSeconds)
        .SetEase(Engine::Ease::InOutQuad)
        .SetUnscaled()
        .OnComplete([self] {
            if (Engine::Node* n = self.Get()) n->Destroy();
        });
}
