/*
 * Keeps the scene tree: ownership, activity, placement and attached behaviours. A node is owned by
 * its parent's child list or, without a parent, by the world's root list. Setters store anchors,
 * offsets, scale and rotation and mark the subtree dirty; Refresh later derives size and world
 * matrix from the parent when a getter asks. Activity is cached and pushed down from parent to
 * child instead. Destruction takes a node out of the tree, runs the hooks and then hands the
 * memory to the world, so pointers in use up the call stack do not dangle at once.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

Node::Node(World& world, uint64_t id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)), life_(std::make_shared<Lifeline>()) {
    life_->self = this;
}

Node::~Node() {
    // Cleared before the children and behaviours go, so a handle read during their destructors
    // finds this node empty.
    life_->self = nullptr;
    children_.clear();
    behaviours_.clear();
}

// --- activity ---------------------------------------------------------------------------------

void Node::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    world_->MarkVisual(*this);
    activeSelf_ = active;
    RefreshActivity();
    // A hidden child leaves its group's row; a shown one joins it with whatever changed meanwhile.
    if (active)
        world_->MarkLayout(*this, World::LayoutSelf);
    else if (parent_)
        world_->MarkLayout(*parent_, World::LayoutChildren);
}

// Recomputes the cached activity from the node's own flag and the parent's cached one, so the
// parent must be up to date first. An unchanged result ends the walk: an active child under an
// inactive parent stays inactive, and nothing below it can differ.
void Node::RefreshActivity() {
    const bool now = !destroyed_ && activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Hooks may add or remove behaviours and children: walk by index and re-check.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b->destroyed_) continue;
        if (now)
            world_->Wake(b);
        else
            b->RefreshEnabledState();
        if (activeInHierarchy_ != now) return;  // a hook flipped this node again; it has handled the rest
    }
    // The children read activeInHierarchy_ of this node, which is why it is set before they are
    // visited.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
}

void Node::Destroy() {
    if (destroyed_) return;
    // Stop what runs on the subtree first, while its handles still name it.
    world_->Routines().StopWithin(*this);
    world_->Timers().CancelWithin(*this);
    world_->Tweening().KillWithin(*this);
    world_->MarkVisual(*this);
    if (parent_) world_->MarkLayout(*parent_, World::LayoutChildren);

    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Holds the node alive through EndSubtree once its list no longer owns it. The hooks there no
    // longer find it among its siblings, but parent_ is kept, so Path() still gives the full path.
    std::unique_ptr<Node> self;
    if (it != siblings.end()) {
        self = std::move(*it);
        siblings.erase(it);
    }
    EndSubtree();
    if (self) world_->Bury(std::move(self));
}

// Ends the subtree in passes, parents before children: mark all, disable all behaviours, call
// OnDestroy, then empty the node handles. Merging the passes would let a hook meet a node that
// still looks alive but is about to go.
void Node::EndSubtree() {
    // Mark the whole subtree first, so that hooks see every part of it as going.
    std::vector<Node*> nodes{this};
    // The list grows while it is walked, so the loop goes by index; this gathers the subtree level
    // by level.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (const auto& c : nodes[i]->children_) nodes.push_back(c.get());
    for (Node* n : nodes) n->destroyed_ = true;
    for (Node* n : nodes) {
        n->activeInHierarchy_ = false;
        for (size_t i = 0; i < n->behaviours_.size(); ++i) {
            Behaviour* b = n->behaviours_[i].get();
            // A behaviour destroyed on its own earlier is not disabled a second time.
            if (b->destroyed_) continue;
            b->destroyed_ = true;
            b->RefreshEnabledState();
        }
    }
    for (Node* n : nodes) {
        for (size_t i = 0; i < n->behaviours_.size(); ++i) {
            Behaviour* b = n->behaviours_[i].get();
            // A behaviour that never awoke gets no OnDestroy, and an empty lifeline means it has
            // ended already. Its handles are emptied right after its own hook, so hooks that run
            // later see it as gone.
            if (b->awoken_ && b->life_->self) GuardAt("OnDestroy", n, [&] { b->OnDestroy(); });
            b->life_->self = nullptr;
        }
    }
    // Node handles go last, so every OnDestroy above can still reach the nodes of the subtree
    // through them.
    for (Node* n : nodes) n->life_->self = nullptr;
}

// --- hierarchy --------------------------------------------------------------------------------

std::vector<Node*> Node::Children() const {
    // A snapshot of plain pointers: the caller may change the hierarchy while looping over it, but
    // does not own the nodes.
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// The result depends on parent_, so code that moves a node must take the old list before it
// changes parent_.
std::vector<std::unique_ptr<Node>>& Node::SiblingList() { return parent_ ? parent_->children_ : world_->roots_; }

size_t Node::SiblingCount() const { return parent_ ? parent_->children_.size() : world_->roots_.size(); }

bool Node::IsChildOf(const Node& ancestor) const {
    // The walk starts at the node itself, so a node counts as its own child. SetParent relies on
    // this to refuse a node as its own parent.
    for (const Node* n = this; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (destroyed_ || parent == parent_) return;
    if (parent && (parent->destroyed_ || &parent->GetWorld() != world_)) {
        Log::Error("[Engine] Cannot move " + Path() + " under a destroyed node or one of another world");
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("[Engine] Cannot move " + Path() + " under its own descendant " + parent->Path());
        return;
    }
    // Read before the move, since afterwards the same getters would answer for the new parent.
    const Vec3 worldPosition = WorldPosition();
    const float worldRotation = WorldRotationZ();
    const Vec3 lossy = LossyScale();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    world_->MarkVisual(*this);
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);
    if (parent_) world_->MarkLayout(*parent_, World::LayoutChildren);
    parent_ = parent;
    // parent_ has changed by now, so this is the new list, and the node becomes its last entry.
    SiblingList().push_back(std::move(self));
    MarkDirty();
    world_->MarkLayout(*this, World::LayoutSelf);

    if (keepWorldPlacement) {
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        // A parent scale of 0 cannot be divided out, so the value is kept as it is. Otherwise a
        // world scale of 4 under a parent scale of 2 gives a local scale of 2.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        rotationZ_ = worldRotation - (parent_ ? parent_->WorldRotationZ() : 0.0f);
        localScale_ = {safeDiv(lossy.x, parentScale.x), safeDiv(lossy.y, parentScale.y), safeDiv(lossy.z, parentScale.z)};
        // Rotation and scale were written without their setters, and SetWorldPosition marks
        // nothing if the local position turns out unchanged.
        MarkDirty();
        SetWorldPosition(worldPosition);
    }
    // Comes last, so hooks that fire on a change of activity see the node in its final place.
    RefreshActivity();
}

int Node::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Reached when the node is in no list, as in the hooks of its own destruction.
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (destroyed_) return;
    auto& list = SiblingList();
    const int current = SiblingIndex();
    if (current < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    index = std::clamp(index, 0, last);
    if (index == current) return;
    world_->MarkVisual(*this);
    std::unique_ptr<Node> self = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    list.insert(list.begin() + index, std::move(self));
    if (parent_) world_->MarkLayout(*parent_, World::LayoutChildren);
}

// Follows child names from this node, one step for each slash. Empty steps are skipped, so "/a//b"
// equals "a/b" and an empty path gives the node itself. Among children of the same name the first
// wins, with no return to try the others; inactive ones are found too.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view step = path.substr(start, end - start);
        if (!step.empty()) {
            const Node* next = nullptr;
            for (const auto& c : n->children_)
                if (c->name_ == step) {
                    next = c.get();
                    break;
                }
            if (!next) return nullptr;
            n = next;
        }
        // Steps past the slash. After the last step this is size + 1, which ends the loop.
        start = end + 1;
    }
    return const_cast<Node*>(n);
}

std::string Node::Path() const {
    std::string out = name_;
    for (const Node* n = parent_; n; n = n->parent_) out = n->name_ + "/" + out;
    return out;
}

// --- layout -----------------------------------------------------------------------------------

void Node::Moved() {
    world_->MarkVisual(*this);
    MarkDirty();
}

void Node::MarkDirty() {
    if (dirty_) return;  // a dirty node's subtree is dirty already
    dirty_ = true;
    for (auto& c : children_) c->MarkDirty();
}

// Brings the derived values up to date on demand. The parent is refreshed first, so a clean node
// has only clean ancestors; MarkDirty needs that to stop at a node that is already dirty.
void Node::Refresh() const {
    if (!dirty_) return;
    Vec2 parentSize;
    Vec2 parentMin;
    Affine parentWorld;
    float parentRotation = 0;
    Vec3 parentScale{1, 1, 1};
    if (parent_) {
        parent_->Refresh();
        parentSize = parent_->rectSize_;
        // A node's local origin is its pivot, so a parent 200 wide with pivot 0.5 has its left
        // edge at -100.
        parentMin = -parentSize.Scaled(parent_->pivot_);
        parentWorld = parent_->worldMatrix_;
        parentRotation = parent_->worldRotation_;
        parentScale = parent_->lossyScale_;
    } else {
        // A root treats the canvas as its parent rectangle.
        parentSize = world_->Screen().CanvasSize();
    }
    // Equal anchors make the size just sizeDelta_. Anchors 0 and 1 stretch with the parent: 200
    // wide with a delta of -20 gives 180.
    rectSize_ = sizeDelta_ + (anchorMax_ - anchorMin_).Scaled(parentSize);
    // The pivot picks a point between the anchors. With anchors 0.25 and 0.75, pivot 0.5 and the
    // parent above, that is -100 + 0.5 * 200 = 0, plus the anchored position.
    localXY_ = parentMin + (anchorMin_ + (anchorMax_ - anchorMin_).Scaled(pivot_)).Scaled(parentSize) + anchoredPosition_;
    worldMatrix_ = parentWorld * Affine::FromTrs({localXY_, localZ_}, rotationZ_, {localScale_.x, localScale_.y});
    // Rotation and scale are combined on their own, not read from the matrix, so they are only
    // approximate for a rotated child of an unevenly scaled parent.
    worldRotation_ = parentRotation + rotationZ_;
    lossyScale_ = parentScale.Scaled(localScale_);
    dirty_ = false;
}

Vec2 Node::ParentSize() const {
    if (parent_) return parent_->RectSize();
    return world_->Screen().CanvasSize();
}

Vec2 Node::ParentRectMin() const {
    if (parent_) return parent_->RectMin();
    return {};
}

Vec2 Node::AnchorReference() const {
    const Vec2 size = ParentSize();
    // Has to stay the same formula as localXY_ in Refresh without the anchored position, or
    // SetLocalPosition would not land where it was asked to.
    return ParentRectMin() + (anchorMin_ + (anchorMax_ - anchorMin_).Scaled(pivot_)).Scaled(size);
}

void Node::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }

void Node::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

// Offset and size delta stay as they are, so new anchors can move and resize the rectangle.
void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Moved();
    world_->MarkLayout(*this, World::LayoutSelf);
}

void Node::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Moved();
    world_->MarkLayout(*this, World::LayoutSelf);
}

void Node::SetAnchoredPosition(Vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Moved();
}

void Node::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Moved();
    world_->MarkLayout(*this, World::LayoutSelf);
}

Vec2 Node::RectSize() const {
    Refresh();
    return rectSize_;
}

// Solves the size formula for the delta: 150 wanted between anchors 0 and 1 of a parent 200 wide
// stores -50. A later change of the parent's size still changes this node's.
void Node::SetRectSize(Vec2 size) { SetSizeDelta(size - (anchorMax_ - anchorMin_).Scaled(ParentSize())); }

Vec3 Node::LocalPosition() const {
    Refresh();
    return {localXY_, localZ_};
}

void Node::SetLocalPosition(Vec3 p) {
    // Stored as an offset from the anchors, so the local position shifts when the parent's size
    // moves them.
    const Vec2 anchored = p.XY() - AnchorReference();
    if (anchored == anchoredPosition_ && p.z == localZ_) return;
    anchoredPosition_ = anchored;
    localZ_ = p.z;
    Moved();
}

void Node::SetLocalX(float x) {
    Vec3 p = LocalPosition();
    p.x = x;
    SetLocalPosition(p);
}

void Node::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    Moved();
}

void Node::SetLocalRotationZ(float degrees) {
    if (degrees == rotationZ_) return;
    rotationZ_ = degrees;
    Moved();
}

const Affine& Node::WorldMatrix() const {
    Refresh();
    return worldMatrix_;
}

void Node::SetWorldPosition(Vec3 p) {
    Affine parentWorld;
    if (parent_) parentWorld = parent_->WorldMatrix();
    auto inverse = parentWorld.Inverse();
    if (!inverse) return;  // a collapsed parent has no point to put the node at
    SetLocalPosition(inverse->Apply(p));
}

float Node::WorldRotationZ() const {
    Refresh();
    return worldRotation_;
}

void Node::SetWorldRotationZ(float degrees) {
    SetLocalRotationZ(degrees - (parent_ ? parent_->WorldRotationZ() : 0.0f));
}

Vec3 Node::LossyScale() const {
    Refresh();
    return lossyScale_;
}

std::optional<Vec3> Node::WorldToLocal(Vec3 worldPoint) const {
    // A zero scale here or in an ancestor flattens the matrix, leaving no inverse and no answer.
    auto inverse = WorldMatrix().Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(worldPoint);
}

Vec3 Node::RectCenterWorld() const {
    const Vec2 size = RectSize();
    const Vec2 centre = RectMin() + size * 0.5f;
    return LocalToWorld({centre, 0});
}

// Tests in local space, so rotation and scale need no special case. All four edges count as
// inside, and a collapsed node contains nothing.
bool Node::RectContainsWorld(Vec2 worldPoint) const {
    auto local = WorldToLocal({worldPoint, 0});
    if (!local) return false;
    const Vec2 min = RectMin();
    const Vec2 max = min + RectSize();
    return local->x >= min.x && local->x <= max.x && local->y >= min.y && local->y <= max.y;
}

// --- behaviours -------------------------------------------------------------------------------

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* b = behaviour.get();
    // Set before Register and Wake, so the behaviour can reach its node from the start.
    b->node_ = this;
    behaviours_.push_back(std::move(behaviour));
    // A destroyed node still takes ownership, but the behaviour is neither registered nor woken
    // and its handles read empty.
    if (destroyed_) {
        b->destroyed_ = true;
        b->life_->self = nullptr;
        return;
    }
    world_->Register(b);
    // On an inactive node the waking is left to RefreshActivity, once the node becomes active.
    if (activeInHierarchy_) world_->Wake(b);
}

void Node::DetachBehaviour(Behaviour* behaviour) {
    auto it = std::find_if(behaviours_.begin(), behaviours_.end(),
                           [behaviour](const auto& p) { return p.get() == behaviour; });
    if (it == behaviours_.end()) return;
    std::unique_ptr<Behaviour> owned = std::move(*it);
    behaviours_.erase(it);
    // Ownership passes to the world instead of ending here, so a behaviour detached from within
    // its own call is not deleted under it.
    world_->Bury(std::move(owned));
}

}  // namespace Engine
