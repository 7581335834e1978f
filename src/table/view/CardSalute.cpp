/*
 * Spawns a ring of short-lived sparks as child nodes, each with one tween to move it and another
 * to fade and finally destroy it.
 */
#include "table/view/CardSalute.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

void CardSalute::Play(const Engine::SpriteRef& sprite) {
    if (!sprite) return;
    Engine::Node& self = GetNode();
    self.SetActive(true);
    Engine::World& world = GetWorld();
    for (int i = 0; i < Sparks; ++i) {
        Engine::Node& spark = world.CreateNode("Spark", &self);
        spark.SetSizeDelta({SparkSize, SparkSize});
        auto* image = spark.Add<Engine::Image>();
        image->SetSprite(sprite);
        // Keeps the sparks from catching pointer events over the card.
        image->SetRaycastTarget(false);
        // Ten sparks stand 36 degrees apart: spark 0 flies to (120, 0) and spark 5 to (-120, 0).
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Sparks;
        Engine::Tweens::LocalMove(spark, {Reach * std::cos(angle), Reach * std::sin(angle), 0}, Duration)
            .SetEase(Engine::Ease::OutQuad);
        // The tween callbacks hold handles, so an image or node already gone is simply skipped.
        Engine::Handle<Engine::Image> fade(image);
        Engine::Tweens::Float(spark, 1.f, 0.f, Duration, [fade](float a) {
            if (Engine::Image* img = fade.Get()) img->SetAlpha(a);
        }).OnComplete([node = spark.GetHandle()] {
            if (Engine::Node* n = node.Get()) n->Destroy();
        });
    }
}

// Counts every child, so the node should hold nothing but sparks.
int CardSalute::LiveSparks() const { return static_cast<int>(GetNode().ChildCount()); }
