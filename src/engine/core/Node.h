#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Engine {

class Behaviour;
class World;

// A scene object. Every node has a layout rectangle: its size and position are relative to its
// parent's rectangle (the canvas for a root), through anchors and a pivot. Children are drawn
// in order, so later children draw in front and are hit first.
//
// Nodes are made by World::CreateNode or World::Instantiate and owned by their parent (roots by
// the world). Destroy() ends a node at once; its memory is freed at the end of the frame.
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    World& GetWorld() const { return *world_; }
    uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    NodeHandle GetHandle() const { return NodeHandle(this); }
    const std::shared_ptr<Lifeline>& LifelineRef() const { return life_; }

    // --- activity -------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    // Active and every ancestor active: only such nodes update, draw and take input.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    // Detaches the node and its subtree at once and ends them: disable and destroy hooks run,
    // their routines, timers and tweens stop, handles read empty. Freed at the end of the frame.
    void Destroy();

    // --- hierarchy ------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Snapshot of the children in draw order.
    std::vector<Node*> Children() const;
    // Null makes the node a root. Keeping world placement recomputes the local values so that
    // the node stays where it is on the canvas; otherwise its local values are kept.
    void SetParent(Node* parent, bool keepWorldPlacement = true);
    bool IsChildOf(const Node& ancestor) const;  // true for the node itself too
    Node* Root();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount())); }

    // "A/B/C": a child named A, its child B, its child C; inactive children count. Null when
    // some step has no such child.
    Node* Find(std::string_view path) const;
    // Walks the parent chain into a slash-separated path from the root, for log lines.
    std::string Path() const;

    // --- layout rectangle -----------------------------------------------------------------
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vec2 v);
    // The rectangle's size: the size delta plus the anchors' share of the parent's size.
    Vec2 RectSize() const;
    // The rectangle in local space: lower-left corner and size, the pivot at the origin.
    Vec2 RectMin() const { return -RectSize().Scaled(pivot_); }
    // Sets the size along the anchors, as a layout would (the size delta absorbs the change).
    void SetRectSize(Vec2 size);

    // --- placement ------------------------------------------------------------------------
    // Position relative to the parent's pivot (through the anchors); z is kept as given.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    void SetLocalX(float x);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    void SetLocalScale(float s) { SetLocalScale({s, s, s}); }
    float LocalRotationZ() const { return rotationZ_; }  // degrees
    void SetLocalRotationZ(float degrees);

    const Affine& WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix().Translation(); }
    void SetWorldPosition(Vec3 p);
    float WorldRotationZ() const;
    void SetWorldRotationZ(float degrees);
    // Product of the scales up the chain (exact without rotated non-uniform scales).
    Vec3 LossyScale() const;

    Vec3 LocalToWorld(Vec3 localPoint) const { return WorldMatrix().Apply(localPoint); }
    // Empty when the node's placement collapses (a zero scale somewhere up the chain).
    std::optional<Vec3> WorldToLocal(Vec3 worldPoint) const;
    // The centre of the rectangle in world space: where a test taps the node.
    Vec3 RectCenterWorld() const;
    bool RectContainsWorld(Vec2 worldPoint) const;

    // --- behaviours -----------------------------------------------------------------------
    template <class T, class... Args>
    T* Add(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "only behaviours attach to nodes");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // The first live behaviour of type T (or implementing interface T) on this node.
    template <class T>
    T* Get() const {
        for (const auto& b : behaviours_)
            if (auto* t = Cast<T>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& b : behaviours_)
            if (auto* t = Cast<T>(b.get())) out.push_back(t);
        return out;
    }
    // This node, then its ancestors; inactive nodes are skipped unless asked for.
    template <class T>
    T* GetInParent(bool includeInactive = false) const {
        for (const Node* n = this; n; n = n->parent_)
            if (includeInactive || n->activeInHierarchy_)
                if (auto* t = n->Get<T>()) return t;
        return nullptr;
    }
    // This node, then its subtree depth first in child order.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (const auto& c : children_)
            if (auto* t = c->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    size_t BehaviourCount() const { return behaviours_.size(); }
    Behaviour* BehaviourAt(size_t i) const { return i < behaviours_.size() ? behaviours_[i].get() : nullptr; }

    // Called by World only.
    Node(World& world, uint64_t id, std::string name);

private:
    friend class World;
    friend class Behaviour;

    template <class T>
    static T* Cast(Behaviour* b);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& b : behaviours_)
            if (auto* t = Cast<T>(b.get())) out.push_back(t);
        for (const auto& c : children_) c->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Behaviour> behaviour);
    void DetachBehaviour(Behaviour* behaviour);  // moves it to the world's graveyard
    size_t SiblingCount() const;
    std::vector<std::unique_ptr<Node>>& SiblingList();
    void MarkDirty();
    // Its placement changed: the transforms below are stale and it is drawn again.
    void Moved();
    void Refresh() const;
    Vec2 ParentSize() const;
    Vec2 ParentRectMin() const;
    Vec2 AnchorReference() const;
    void RefreshActivity();
    void EndSubtree();

    World* world_;
    uint64_t id_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::shared_ptr<Lifeline> life_;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    uint8_t layoutMark_ = 0;  // what of this node's layout is waiting for the world's pass
    bool visualMark_ = false;  // listed for the next frame's redraw

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    float localZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    float rotationZ_ = 0;

    mutable bool dirty_ = true;
    mutable Affine worldMatrix_{};
    mutable Vec2 rectSize_{};
    mutable Vec2 localXY_{};
    mutable float worldRotation_ = 0;
    mutable Vec3 lossyScale_{1, 1, 1};
};

}  // namespace Engine

#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
T* Node::Cast(Behaviour* b) {
    if (!b || b->IsDestroyed()) return nullptr;
    return dynamic_cast<T*>(b);
}

}  // namespace Engine
