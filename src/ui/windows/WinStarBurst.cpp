#include "ui/windows/WinStarBurst.h"

#include <cmath>
#include <numbers>
#include <string>

#include "client/GameUtil.h"
#include "engine/core/Node.h"
#include "engine/core/SequenceHandle.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

Engine::NodeHandle WinStarBurst::Play(Engine::Node& parent, Engine::Vec3 worldPosition) {
    Engine::World& world = parent.GetWorld();
    Engine::Node& burst = world.CreateNode(NodeName, &parent);
    burst.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    burst.SetSizeDelta({0, 0});
    burst.SetWorldPosition(worldPosition);
    burst.SetAsLastSibling();

    const Engine::SpriteRef star = GameUtil::GetAtlasSprite("UI", "star_gold");
    for (int i = 0; i < StarCount; ++i) {
        Engine::Node& node = world.CreateNode("Star" + std::to_string(i), &burst);
        node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Every other star a little smaller and closer, so the ring does not look stamped.
        const bool small = i % 2 == 1;
        node.SetSizeDelta(small ? Engine::Vec2{64, 64} : Engine::Vec2{96, 96});
        node.SetLocalScale(0.3f);
        auto* image = node.Add<Engine::Image>();
        image->SetSprite(star);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);

        const double angle = 2 * std::numbers::pi * i / StarCount + (small ? 0.2 : 0.0);
        const float reach = small ? Radius * 0.7f : Radius;
        const Engine::Vec3 to{reach * static_cast<float>(std::cos(angle)), reach * static_cast<float>(std::sin(angle)), 0};
        Engine::Tweens::LocalMove(node, to, Seconds).SetUnscaled();
        Engine::Tweens::Scale(node, 1.0f, Seconds * 0.5).SetUnscaled();
        Engine::Tweens::RotateZ(node, small ? -180.0f : 180.0f, Seconds).SetUnscaled();
        Engine::UiTweens::Fade(*image, 0, Seconds * 0.5).SetDelay(Seconds * 0.5).SetUnscaled();
    }

    Engine::NodeHandle handle = burst.GetHandle();
    Engine::SequenceHandle end = Engine::Tweens::Sequence(burst);
    end.AppendInterval(Seconds).AppendCallback([handle] {
        if (Engine::Node* n = handle.Get()) n->Destroy();
    });
    end.SetUnscaled();
    return handle;
}
