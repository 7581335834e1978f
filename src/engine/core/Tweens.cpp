/*
 * Builds tweens and hands them to the TweenManager of the owner's world. A value tween gets a
 * start value or a getter for it, a setter and an end value; Start then fills in duration, link
 * and target and adds it. The manager holds the tween, while the caller receives a weak handle for
 * further settings. Node functions capture the node they move; the others use the caller's
 * callbacks, which may be called for as long as the owner lives.
 */
#include "engine/core/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PathTween.h"
#include "engine/core/TextTween.h"
#include "engine/core/ValueTween.h"
#include "engine/core/World.h"

namespace Engine::Tweens {

namespace {

World* WorldOf(const Owner& owner) {
    if (Node* n = owner.GetNode()) return &n->GetWorld();
    return nullptr;
}

// Gives a tween its common settings. Without a live owner the tween is discarded and the handle is
// empty, so chained setters do nothing and a completion set on it never runs.
template <class T>
TweenHandle Start(const Owner& owner, std::shared_ptr<T> tween, double duration) {
    World* world = WorldOf(owner);
    if (!world) {
        Log::Warning("[Engine] A tween needs a live owner");
        return {};
    }
    // A negative duration becomes 0, which Progress treats as the full share: with the default
    // single loop the end value appears in one step.
    tween->duration = duration > 0 ? duration : 0;
    // Has to be set before Add, which indexes the tween by its link.
    tween->link = owner;
    tween->target = owner.Object();
    return world->Tweening().Add(std::move(tween));
}

// Node tweens capture the node itself: the tween is linked to the node, so the manager never
// calls the setter after the node has been destroyed.
template <class T, class Get, class Set>
TweenHandle NodeTween(Node& node, T to, double duration, Get get, Set set) {
    Node* n = &node;
    auto tween = std::make_shared<ValueTween<T>>([n, get] { return get(*n); },
                                                 [n, set](const T& v) { set(*n, v); }, to);
    return Start(Owner(node), std::move(tween), duration);
}

}  // namespace

TweenHandle AnchorPosX(Node& node, float to, double duration) {
    return NodeTween<float>(node, to, duration, [](Node& n) { return n.AnchoredPosition().x; },
                            [](Node& n, float v) { n.SetAnchoredX(v); });
}

TweenHandle AnchorPosY(Node& node, float to, double duration) {
    return NodeTween<float>(node, to, duration, [](Node& n) { return n.AnchoredPosition().y; },
                            [](Node& n, float v) { n.SetAnchoredY(v); });
}

TweenHandle AnchorPos(Node& node, Vec2 to, double duration) {
    return NodeTween<Vec2>(node, to, duration, [](Node& n) { return n.AnchoredPosition(); },
                           [](Node& n, Vec2 v) { n.SetAnchoredPosition(v); });
}

TweenHandle LocalMoveX(Node& node, float to, double duration) {
    return NodeTween<float>(node, to, duration, [](Node& n) { return n.LocalPosition().x; },
                            [](Node& n, float v) { n.SetLocalX(v); });
}

TweenHandle LocalMove(Node& node, Vec3 to, double duration) {
    return NodeTween<Vec3>(node, to, duration, [](Node& n) { return n.LocalPosition(); },
                           [](Node& n, Vec3 v) { n.SetLocalPosition(v); });
}

// Works in world space, so the start is read there too; under a moving parent each step sets the
// world position anew.
TweenHandle Move(Node& node, Vec3 to, double duration) {
    return NodeTween<Vec3>(node, to, duration, [](Node& n) { return n.WorldPosition(); },
                           [](Node& n, Vec3 v) { n.SetWorldPosition(v); });
}

TweenHandle Scale(Node& node, Vec3 to, double duration) {
    return NodeTween<Vec3>(node, to, duration, [](Node& n) { return n.LocalScale(); },
                           [](Node& n, Vec3 v) { n.SetLocalScale(v); });
}

TweenHandle Scale(Node& node, float to, double duration) { return Scale(node, Vec3{to, to, to}, duration); }

// Interpolates the plain number: if the rotation reads 350, a tween to 10 turns back through 180,
// not on through 360.
TweenHandle RotateZ(Node& node, float toDegrees, double duration) {
    return NodeTween<float>(node, toDegrees, duration, [](Node& n) { return n.LocalRotationZ(); },
                            [](Node& n, float v) { n.SetLocalRotationZ(v); });
}

TweenHandle Path(Node& node, std::vector<Vec3> worldPoints, double duration) {
    Node* n = &node;
    auto tween = std::make_shared<PathTween>(std::move(worldPoints), [n] { return n->WorldPosition(); },
                                             [n](const Vec3& v) { n->SetWorldPosition(v); });
    return Start(Owner(node), std::move(tween), duration);
}

TweenHandle Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to,
                  double duration) {
    auto tween = std::make_shared<ValueTween<float>>(std::move(get), [set = std::move(set)](const float& v) { set(v); }, to);
    return Start(owner, std::move(tween), duration);
}

// The start is fixed by the caller, so the current value is never read.
TweenHandle Float(Owner owner, float from, float to, double duration, std::function<void(float)> set) {
    auto tween = std::make_shared<ValueTween<float>>(from, to, [set = std::move(set)](const float& v) { set(v); });
    return Start(owner, std::move(tween), duration);
}

TweenHandle Colour(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                   double duration) {
    auto tween = std::make_shared<ValueTween<Color>>(std::move(get), [set = std::move(set)](const Color& v) { set(v); }, to);
    return Start(owner, std::move(tween), duration);
}

TweenHandle Alpha(Owner owner, std::function<Color()> get, std::function<void(Color)> set, float to,
                  double duration) {
    // The setter reads the colour afresh at each step and replaces alpha alone, so red, green and
    // blue changed meanwhile by other code are kept.
    auto tween = std::make_shared<ValueTween<float>>(
        [get] { return get().a; },
        [get, set = std::move(set)](const float& a) { set(get().WithAlpha(a)); }, to);
    return Start(owner, std::move(tween), duration);
}

// TextTween calls set only when the number of shown characters changes, so a short text over a
// long duration gives few calls.
TweenHandle Text(Owner owner, std::function<void(const std::string&)> set, std::string text, double duration,
                 bool richText) {
    auto tween = std::make_shared<TextTween>(std::move(text), richText, std::move(set));
    return Start(owner, std::move(tween), duration);
}

SequenceHandle Sequence(Owner owner) {
    // Qualified because this function's own name hides the class.
    auto seq = std::make_shared<Engine::Sequence>();
    World* world = WorldOf(owner);
    if (!world) {
        Log::Warning("[Engine] A sequence needs a live owner");
        return {};
    }
    seq->link = owner;
    seq->target = owner.Object();
    // The plain handle from Add is dropped, since callers get a SequenceHandle to the same object.
    world->Tweening().Add(seq);
    return SequenceHandle(seq);
}

}  // namespace Engine::Tweens
