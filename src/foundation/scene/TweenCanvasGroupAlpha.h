#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ease.h"
#include "engine/core/TweenHandle.h"

namespace Engine {
class Node;
}

// Fades the opacity group of an interface element from one alpha to another. The opacity group
// itself belongs to the interface toolkit, which tells this class how to find one on a node and
// how to add one (SetGroupAccess). The fade plays once: a delay, then `duration` seconds of the
// eased factor on real time by default, run by the engine's tweens as UiTweens::GroupAlpha is,
// so both fades keep the same clocks and pause rules. While the tweener is disabled the fade
// waits; a finished fade disables the tweener and runs its finished callbacks.
class TweenCanvasGroupAlpha : public Engine::Behaviour {
public:
    // A group's alpha, read and written; the functions must hold handles, not raw pointers.
    struct Group {
        std::function<float()> get;
        std::function<void(float)> set;
    };
    struct GroupAccess {
        std::function<std::optional<Group>(Engine::Node&)> find;  // the group on that node itself
        std::function<Group(Engine::Node&)> add;                  // a new group on that node
    };
    static void SetGroupAccess(GroupAccess access);

    float from = 1;
    float to = 1;
    float duration = 1;
    float delay = 0;
    Engine::Ease method = Engine::Ease::Linear;
    bool ignoreTimeScale = true;
    std::vector<std::function<void()>> onFinished;

    // The group on the element, else the first one in its subtree, else a new one on it; looked
    // up once. Null when the toolkit has given no access.
    const Group* CachedCanvasGroup();
    float Value();
    void SetValue(float alpha);
    float Alpha() { return Value(); }
    void SetAlpha(float alpha) { SetValue(alpha); }
    float TweenFactor() const { return factor_; }

    // Applies the fade at `factor` (clamped to 0..1).
    void OnUpdate(float factor, bool isFinished);
    // Applies the eased fade at `factor`, and on `isFinished` disables the tweener and runs the
    // finished callbacks.
    void Sample(float factor, bool isFinished);
    void ResetToBeginning();

    // Starts a fade of the element to `alpha` from its current opacity, reusing its tweener or
    // adding one; a duration of 0 or less jumps there at once and leaves the tweener disabled.
    static TweenCanvasGroupAlpha* Begin(Engine::Node& element, float duration, float alpha);

    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { motion_.Pause(); }

private:
    void Play();
    void Step(float factor);

    std::optional<Group> group_;
    bool searched_ = false;
    float factor_ = 0;
    Engine::TweenHandle motion_;
};
