/*
 * Runs the scene: it builds nodes, steps behaviours frame by frame, and works out which boxes of
 * the canvas need drawing again. Raw Behaviour pointers sit in several lists, so destroyed objects
 * are only buried at first, and FlushDestroyed clears the lists before it frees them. Calls into
 * behaviours, templates and the layout pass go through GuardAt. For drawing, MarkVisual notes old
 * places, TakeRedraw adds the new ones, and Draw records what each drawable covered for the next
 * round.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Drawable.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace Engine {

namespace {
World* g_current = nullptr;
}

World::World()
    : scheduler_(*this), routines_(*this), tweens_(*this), pointer_(*this), screen_(*this) {
    g_current = this;
}

World::~World() {
    // Set first, so that the teardown below queues no layout marks and collects no damage.
    shuttingDown_ = true;
    routines_.StopAll();
    scheduler_.CancelAll();
    tweens_.KillAll();
    // Roots from the front, so that hooks see the scene go away in draw order reversed.
    while (!roots_.empty()) roots_.back()->Destroy();
    FlushDestroyed();
    // The check keeps the end of an older world from clearing the pointer to a newer one.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

Node& World::CreateNode(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(*this, NextNodeId(), std::move(name));
    Node& n = *node;
    // A bad parent is not fatal: the node is still made, as a root, so the caller gets a usable
    // reference either way.
    if (parent && (parent->IsDestroyed() || &parent->GetWorld() != this)) {
        Log::Error("[Engine] " + n.Name() + " cannot be made under a destroyed node or one of another world");
        parent = nullptr;
    }
    n.parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(node));
    else
        roots_.push_back(std::move(node));
    // Comes after the node is linked to its parent, since being active in the hierarchy depends on
    // the nodes above.
    n.RefreshActivity();
    if (parent) MarkLayout(*parent, LayoutChildren);
    return n;
}

Node* World::FinishInstance(Node* root) {
    // Templates may instantiate others while they build. Only the outermost call, which brings the
    // count back to 0, wakes what was queued, so no Awake sees a half-built copy.
    if (--building_ > 0) return root;
    // Taken into a local first, because an Awake may instantiate more and so refill pendingWake_
    // during the loop.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (Behaviour* b : pending)
        if (!b->destroyed_) Wake(b);
    return root;
}

Node* World::Instantiate(const Template& tmpl, Node* parent) {
    ++building_;
    Node& root = CreateNode(tmpl.Name(), parent);
    const bool built = GuardAt("building template " + tmpl.Name(), nullptr, [&] { tmpl.Build(root); });
    if (!built) {
        // Destroyed before FinishInstance, which then skips the failed copy's behaviours.
        // FinishInstance must still run here, or building_ would stay raised and later wakes would
        // queue for good.
        root.Destroy();
        FinishInstance(nullptr);
        return nullptr;
    }
    return FinishInstance(&root);
}

Node* World::Instantiate(const Template& tmpl, Vec3 worldPosition, float rotationZ) {
    ++building_;
    Node& root = CreateNode(tmpl.Name(), nullptr);
    const bool built = GuardAt("building template " + tmpl.Name(), nullptr, [&] { tmpl.Build(root); });
    if (!built) {
        root.Destroy();
        FinishInstance(nullptr);
        return nullptr;
    }
    // Placed before FinishInstance, so that an outermost copy is already in position when its
    // Awake runs.
    root.SetWorldPosition(worldPosition);
    root.SetWorldRotationZ(rotationZ);
    return FinishInstance(&root);
}

std::vector<Node*> World::Roots() const {
    std::vector<Node*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// Splits off the first name and leaves the rest to the root: "A/B/C" looks for a root "A", then
// for "B/C" below it. Roots may share a name, so a miss under one goes on to the next.
Node* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->Name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Node* n = r->Find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

void World::DontDestroyOnLoad(Node& node) { node.Root()->dontDestroyOnLoad_ = true; }

void World::UnloadScene() {
    // Roots() is a copy, as destroying a root changes roots_ itself.
    for (Node* r : Roots())
        if (!r->dontDestroyOnLoad_) r->Destroy();
}

void World::Register(Behaviour* b) { behaviours_.push_back(b); }

void World::Wake(Behaviour* b) {
    if (building_ > 0) {
        pendingWake_.push_back(b);
        return;
    }
    // An inactive behaviour is left unawoken and is not queued here; it needs another Wake once
    // its node is active.
    if (b->destroyed_ || !b->node_->ActiveInHierarchy()) return;
    if (!b->awoken_) {
        // Set before the call, so a Wake from inside Awake cannot run it twice, and a failed Awake
        // is not tried again.
        b->awoken_ = true;
        GuardAt("Awake", b->node_, [&] { b->Awake(); });
    }
    b->RefreshEnabledState();
}

void World::QueueStart(Behaviour* b) {
    b->startQueued_ = true;
    startQueue_.push_back(b);
}

void World::CanvasChanged() {
    MarkRedrawAll();
    for (auto& r : roots_) {
        r->MarkDirty();
        MarkLayout(*r, LayoutSelf);
    }
}

// Kinds gather as bits while the node is listed once: LayoutChildren and then LayoutSelf give 3
// with a single entry, and repeating either returns early.
void World::MarkLayout(Node& node, uint8_t kind) {
    if (!layoutPass_ || layoutQuiet_ > 0 || shuttingDown_ || node.destroyed_) return;
    if ((node.layoutMark_ & kind) == kind) return;
    if (node.layoutMark_ == 0) layoutMarks_.emplace_back(node);
    node.layoutMark_ |= kind;
}

void World::RunLayout() {
    // The quiet check also stops a call from inside the pass, which would clear layoutBatch_ while
    // the pass is reading it.
    if (layoutMarks_.empty() || !layoutPass_ || layoutQuiet_ > 0) return;
    layoutBatch_.clear();
    for (const NodeHandle& h : layoutMarks_) {
        Node* n = h.Get();
        if (!n) continue;
        const uint8_t kind = n->layoutMark_;
        // Cleared even for an inactive node, whose mark is dropped; showing it again has to mark
        // it anew.
        n->layoutMark_ = 0;
        if (n->activeInHierarchy_) layoutBatch_.push_back({n, (kind & LayoutSelf) != 0, (kind & LayoutChildren) != 0});
    }
    layoutMarks_.clear();
    if (layoutBatch_.empty()) return;
    LayoutQuiet quiet(*this);
    GuardAt("Layout", nullptr, [&] { layoutPass_(*this, layoutBatch_); });
    layoutBatch_.clear();
}

void World::RunStarts() {
    // Works on a moved-out queue: whatever a Start enables lands in the fresh startQueue_ and
    // waits for the next RunStarts.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (Behaviour* b : queue) {
        // Cleared before the checks, so a behaviour skipped as disabled can be queued again.
        b->startQueued_ = false;
        if (b->destroyed_ || b->started_) continue;
        // One disabled again before its first frame starts when it is next enabled.
        if (!b->enabledNow_) continue;
        b->started_ = true;
        GuardAt("Start", b->node_, [&] { b->Start(); });
    }
}

void World::RunUpdates() {
    // The count is fixed up front and entries are read by index, because an Update may add
    // behaviours and reallocate the list. Those added wait for a later pass. Nothing may shrink
    // the list meanwhile, so FlushDestroyed must not be called from here.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b->wantsUpdate_ || !b->enabledNow_ || !b->started_ || b->destroyed_) continue;
        GuardAt("Update", b->node_, [&] { b->Update(); });
    }
}

void World::RunFixedUpdates() {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b->wantsFixedUpdate_ || !b->enabledNow_ || !b->started_ || b->destroyed_) continue;
        GuardAt("FixedUpdate", b->node_, [&] { b->FixedUpdate(); });
    }
}

void World::Tick(double unscaledSeconds) {
    if (inFrame_) {
        Log::Error("[Engine] A frame cannot start inside another");
        return;
    }
    inFrame_ = true;
    clock_.BeginFrame(unscaledSeconds);
    RunLayout();
    pointer_.DeliverPending();
    // Behaviours enabled since the last frame start before the first fixed step sees them.
    RunStarts();
    for (int steps = clock_.TakeFixedSteps(); steps > 0; --steps) RunFixedUpdates();
    // Fixed steps may have enabled more behaviours; starting them now lets them take part in this
    // frame's Update.
    RunStarts();
    RunUpdates();
    routines_.Step();
    scheduler_.Step();
    tweens_.Step();
    // Places what this frame's steps changed, before drawing and before the dead nodes go.
    RunLayout();
    FlushDestroyed();
    inFrame_ = false;
}

void World::FlushDestroyed() {
    // Freeing may run destructors that destroy more; go until nothing is left.
    for (int round = 0; round < 16 && (!deadNodes_.empty() || !deadBehaviours_.empty()); ++round) {
        // The predicates read destroyed_ through raw pointers, so they must run before the objects
        // are freed. They repeat each round, as destructors may have destroyed more.
        std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
        std::erase_if(startQueue_, [](Behaviour* b) { return b->destroyed_; });
        std::erase_if(pendingWake_, [](Behaviour* b) { return b->destroyed_; });
        // Moved to locals because a destructor may bury more while these are cleared. Whatever
        // remains after 16 rounds waits for the next call.
        auto nodes = std::move(deadNodes_);
        deadNodes_.clear();
        auto behaviours = std::move(deadBehaviours_);
        deadBehaviours_.clear();
        nodes.clear();
        behaviours.clear();
    }
    std::erase_if(cameras_, [](const Handle<Camera>& c) { return !c; });
}

void World::ShapeWalk(const Node& node, WalkState& state, const Vec2* hitPoint, bool forChildren) {
    const size_t count = node.BehaviourCount();
    for (size_t i = 0; i < count; ++i) {
        const Behaviour* b = node.BehaviourAt(i);
        if (!b || !b->IsDrawable() || b->IsDestroyed()) continue;
        const auto* d = static_cast<const Drawable*>(b);
        if (!d->ShapesSubtree()) continue;
        if (forChildren)
            d->EnterChildren(state, hitPoint);
        else
            d->EnterNode(state, hitPoint);
    }
}

// The state comes by value, so what one node sets reaches its own subtree but not its siblings.
void World::DrawNode(Node& node, Renderer& renderer, WalkState state) {
    if (!node.ActiveInHierarchy()) return;
    ShapeWalk(node, state, nullptr, false);
    renderer.walk_ = &state;
    const size_t count = node.BehaviourCount();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = node.BehaviourAt(i);
        if (b && b->IsDrawable() && b->IsActiveAndEnabled()) {
            auto* d = static_cast<Drawable*>(b);
            GuardAt("Draw", &node, [&] { d->Draw(renderer); });
            // Remembered so that a later MarkVisual knows which area this drawing covered.
            d->onScreen_ = d->Extent();
        }
    }
    if (node.ChildCount() > 0) {
        WalkState below = state;
        ShapeWalk(node, below, nullptr, true);
        for (size_t i = 0; i < node.ChildCount(); ++i) DrawNode(*node.Child(i), renderer, below);
        // Each child pointed walk_ at its own local state, which is gone by now; AfterChildren
        // needs this node's.
        renderer.walk_ = &state;
    }
    // Backwards, so that pairs nest: drawables A and B run Draw A, Draw B, the children, then
    // AfterChildren B and A.
    for (size_t i = count; i-- > 0;) {
        Behaviour* b = node.BehaviourAt(i);
        if (b && b->IsDrawable() && b->IsActiveAndEnabled())
            GuardAt("AfterChildren", &node, [&] { static_cast<Drawable*>(b)->AfterChildren(renderer); });
    }
}

void Drawable::Changed() {
    if (Node* n = node_) n->GetWorld().MarkVisual(*n);
}

void World::AddDamage(const DrawExtent& e) {
    // One extent that cannot be told turns the whole frame into a full redraw, after which single
    // boxes no longer matter.
    if (e.kind == DrawExtent::Kind::Unknown) redrawAll_ = true;
    if (e.kind == DrawExtent::Kind::Box && !redrawAll_) damage_.push_back(e);
}

void World::CollectExtents(Node& node, bool coming) {
    // Only the coming pass skips inactive nodes: one just hidden still has its old picture on the
    // screen to be cleared.
    if (coming && !node.activeInHierarchy_) return;
    const size_t count = node.BehaviourCount();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = node.BehaviourAt(i);
        if (!b || !b->IsDrawable()) continue;
        auto* d = static_cast<Drawable*>(b);
        if (!coming) {
            AddDamage(d->onScreen_);
            // Forgotten once noted, so that marking the node again does not add the same old box
            // twice.
            d->onScreen_ = DrawExtent::Nothing();
        } else if (d->IsActiveAndEnabled()) {
            AddDamage(d->Extent());
        }
        if (redrawAll_) return;
    }
    for (size_t i = 0; i < node.ChildCount() && !redrawAll_; ++i) CollectExtents(*node.Child(i), coming);
}

void World::MarkVisual(Node& node) {
    redrawPending_ = true;
    if (redrawAll_ || shuttingDown_) return;
    // Done even when the node is already marked, since its subtree may have gained drawables that
    // still have an old place. A destroyed node gets this far but no mark, as it has no new place
    // to add.
    CollectExtents(node, false);
    if (node.visualMark_ || node.destroyed_) return;
    node.visualMark_ = true;
    visualMarks_.emplace_back(node);
}

namespace {

// Edges count: a box ending at x = 10 meets one starting at x = 10 if they also share some y.
bool Meet(const DrawExtent& a, const DrawExtent& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool Holds(const DrawExtent& outer, const DrawExtent& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x && outer.max.y >= inner.max.y;
}

void Grow(DrawExtent& a, const DrawExtent& b) {
    a.min = {std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
    a.max = {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)};
}

// Boxes that meet become one.
void MergeMeeting(std::vector<DrawExtent>& boxes) {
    // Starts over after each merge, because the grown box may reach one already passed. With equal
    // heights, x ranges 0-4, 6-9 and 3-7 first give 0-7 and 6-9, then 0-9. Each merge removes a
    // box, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (Meet(boxes[i], boxes[j])) {
                    Grow(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
}

}  // namespace

void World::CollectInexact(Node& node, std::vector<DrawExtent>& out) const {
    if (!node.activeInHierarchy_) return;
    const size_t count = node.BehaviourCount();
    for (size_t i = 0; i < count; ++i) {
        const Behaviour* b = node.BehaviourAt(i);
        if (!b || !b->IsDrawable() || !b->IsActiveAndEnabled()) continue;
        const auto* d = static_cast<const Drawable*>(b);
        // Goes by the last drawn extent. Drawables in a marked subtree had theirs reset, but their
        // new boxes are already in the damage whole.
        if (d->onScreen_.kind == DrawExtent::Kind::Box && !d->ClipsExactly()) out.push_back(d->onScreen_);
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) CollectInexact(*node.Child(i), out);
}

World::Redraw World::TakeRedraw(float pad) {
    for (const NodeHandle& h : visualMarks_) {
        Node* n = h.Get();
        if (!n) continue;
        n->visualMark_ = false;
        if (!redrawAll_) CollectExtents(*n, true);
    }
    visualMarks_.clear();
    Redraw out;
    // Read only after the marks are worked through, since an unknown extent among them can still
    // set redrawAll_.
    out.all = redrawAll_;
    if (!out.all) {
        for (DrawExtent e : damage_) {
            e.min = e.min - Vec2{pad, pad};
            e.max = e.max + Vec2{pad, pad};
            // Tested after padding: a box of no width is dropped with pad 0, but with pad 1 it
            // becomes 2 wide and stays.
            if (e.max.x > e.min.x && e.max.y > e.min.y) out.boxes.push_back(e);
        }
        MergeMeeting(out.boxes);
        if (!out.boxes.empty()) {
            // What would come out different where a box cuts it is drawn whole.
            std::vector<DrawExtent> inexact;
            for (const auto& r : roots_) CollectInexact(*r, inexact);
            for (DrawExtent& e : inexact) {
                e.min = e.min - Vec2{pad, pad};
                e.max = e.max + Vec2{pad, pad};
            }
            // Growing over one drawable can reach into another, so this repeats until each box
            // holds every inexact extent it meets.
            for (bool grown = true; grown;) {
                grown = false;
                for (const DrawExtent& e : inexact)
                    for (DrawExtent& box : out.boxes)
                        if (Meet(box, e) && !Holds(box, e)) {
                            Grow(box, e);
                            grown = true;
                        }
                if (grown) MergeMeeting(out.boxes);
            }
        }
    }
    damage_.clear();
    // The changes are now forgotten, so the caller must draw what is returned or they are lost.
    redrawAll_ = redrawPending_ = false;
    return out;
}

void World::Draw(Renderer& renderer) {
    const WalkState top;
    for (size_t i = 0; i < roots_.size(); ++i) DrawNode(*roots_[i], renderer, top);
    // It pointed at a state local to DrawNode, which no longer exists.
    renderer.walk_ = nullptr;
}

void World::ApplicationPause(bool paused) {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->enabledNow_ && !b->destroyed_)
            GuardAt("OnApplicationPause", b->node_, [&] { b->OnApplicationPause(paused); });
    }
}

void World::ApplicationQuit() {
    // A run quits once: the game ending itself, a lost display and the end of the main loop may
    // each ask, and the modules' quit step (their last save) must not run again.
    if (quitNotified_) return;
    // Set before the loop, so a hook that asks to quit again returns at once.
    quitNotified_ = true;
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->enabledNow_ && !b->destroyed_) GuardAt("OnApplicationQuit", b->node_, [&] { b->OnApplicationQuit(); });
    }
}

Camera* World::MainCamera() const {
    // The first match in list order wins; a handle whose camera is gone gives null and is passed
    // over.
    for (const auto& c : cameras_)
        if (Camera* cam = c.Get(); cam && cam->IsMain && cam->IsActiveAndEnabled()) return cam;
    return nullptr;
}

}  // namespace Engine
