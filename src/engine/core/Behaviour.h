#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace Engine {

class Node;
class World;

// A component on a node. The world calls its hooks in this order:
//   Awake      once, when the behaviour first sits on an active node (after a whole template
//              has been built, for instantiated nodes);
//   OnEnable   each time it becomes enabled on an active node (after Awake the first time);
//   Start      once, at the next frame's update step, before its first Update;
//   FixedUpdate, Update   each frame while enabled on an active node (see World::Tick);
//   OnDisable  each time it stops being enabled on an active node, also when destroyed;
//   OnDestroy  once, when it or its node is destroyed (only if Awake ran).
// An exception escaping a hook is logged and the frame goes on.
class Behaviour {
public:
    Behaviour();
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Node& GetNode() const { return *node_; }
    World& GetWorld() const;
    const std::shared_ptr<Lifeline>& LifelineRef() const { return life_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Removes this behaviour from its node; memory is freed at the end of the frame.
    void Destroy();

    // Starts a routine owned by this behaviour; it pauses while the node is inactive (see World).
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Pointer input: a hit target takes hits inside HitContains; handlers receive the events
    // whose bits they set with HandlePointerEvents.
    virtual bool IsHitTarget() const { return false; }
    virtual bool HitContains(Vec2 worldPoint) const;
    uint32_t HandledPointerEvents() const { return pointerEvents_; }

    // True for behaviours that draw (see Drawable).
    bool IsDrawable() const { return drawable_; }

protected:
    void HandlePointerEvents(uint32_t kinds) { pointerEvents_ = kinds; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Do not call the base versions of Update and FixedUpdate from an override: the base
    // versions take the behaviour off the per-frame list, since it has nothing to do there.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}
    virtual void OnBeginDrag(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnEndDrag(const PointerEvent& e) {}
    virtual void OnPointerEnter(const PointerEvent& e) {}
    virtual void OnPointerExit(const PointerEvent& e) {}
    // The gesture in progress was cut short (input switched off); no release, click or drag
    // end follows it.
    virtual void OnPointerCancel(const PointerEvent& e) {}

private:
    friend class Node;
    friend class World;
    friend class PointerInput;
    friend class Drawable;

    void RefreshEnabledState();
    void Deliver(uint32_t kind, const PointerEvent& e);

    Node* node_ = nullptr;
    std::shared_ptr<Lifeline> life_;
    uint32_t pointerEvents_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNow_ = false;
    bool startQueued_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool drawable_ = false;
};

}  // namespace Engine
