#pragma once

#include "engine/core/Drawable.h"

namespace Engine {

class Node;

// Opacity, interactivity and hit blocking for a node and everything below it. Groups multiply
// down the tree until one that ignores its parents. A group switched off has no effect. It draws
// nothing itself: draw and hit walks carry its alpha and hit blocking down to what lies below.
class CanvasGroup : public Drawable {
public:
    CanvasGroup() { SetShapesSubtree(); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // Off: buttons and sliders below do not react (they still take hits).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Off: nothing below takes pointer hits, so presses fall through to what lies behind.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    // The product of the group alphas at and above a node.
    static float AlphaAt(const Node& node);
    static bool HitsAllowedAt(const Node& node);
    static bool InteractionAllowedAt(const Node& node);

    void Draw(Renderer&) override {}
    DrawExtent Extent() const override { return DrawExtent::Nothing(); }
    bool ClipsExactly() const override { return true; }
    void EnterNode(WalkState& state, const Vec2* hitPoint) const override;

protected:
    void OnEnable() override { RetintBelow(); }
    void OnDisable() override { RetintBelow(); }

private:
    // Buttons and sliders below show whether they react: they hear of every change here.
    void RetintBelow();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
