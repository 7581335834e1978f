/*
 * Animates the children of a pooled node outward in a ring. Play resets each child and starts its
 * tweens together, so the same pieces can be used again at the next spawn. The template element
 * checks its fields first, then copies them onto each node it builds.
 */
#include "ui/effects/EffectBurst.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/ui/ElementTypes.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void EffectBurst::Play() {
    const std::vector<Engine::Node*> pieces = GetNode().Children();
    const size_t count = pieces.size();
    for (size_t i = 0; i < count; ++i) {
        Engine::Node& node = *pieces[i];
        const bool small = i % 2 == 1;
        // Pieces keep the place, size and turn the last burst left them with, so all three are
        // reset before the new tweens start.
        node.SetLocalPosition({0, 0, 0});
        node.SetLocalScale(0.3f);
        node.SetLocalRotationZ(0);
        // With 4 children the angles are 0, 90 degrees plus 0.2 rad, 180 degrees, and 270 degrees
        // plus 0.2 rad. At radius 420 the odd ones reach 294. With no children the loop never
        // runs, so count is never a zero divisor.
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count) + (small ? 0.2 : 0.0);
        const float reach = small ? radius * 0.7f : radius;
        const Engine::Vec3 to{reach * static_cast<float>(std::cos(angle)), reach * static_cast<float>(std::sin(angle)), 0};
        Engine::Tweens::LocalMove(node, to, seconds).SetUnscaled(unscaled);
        Engine::Tweens::Scale(node, 1.0f, seconds * 0.5).SetUnscaled(unscaled);
        Engine::Tweens::RotateZ(node, small ? -180.0f : 180.0f, seconds).SetUnscaled(unscaled);
        if (auto* image = node.Get<Engine::Image>()) {
            // The last fade ended at alpha 0, so without this a reused piece would stay invisible.
            image->SetColor(image->GetColor().WithAlpha(1));
            Engine::UiTweens::Fade(*image, 0, seconds * 0.5).SetDelay(seconds * 0.5).SetUnscaled(unscaled);
        }
    }
}

void EffectBurst::RegisterElement() {
    Engine::ElementTypes::Register("EffectBurst", [](Engine::FieldReader& r) -> Engine::ElementBuild {
        const float radius = r.Float("radius", 420);
        const float seconds = r.Float("seconds", 0.9f);
        const bool unscaled = r.Bool("unscaled", false);
        if (seconds <= 0) r.Fail("seconds", "must be above 0");
        return {[=](Engine::Node& node) {
                    auto* b = node.Add<EffectBurst>();
                    b->radius = radius;
                    b->seconds = seconds;
                    b->unscaled = unscaled;
                },
                {}};
    });
}
