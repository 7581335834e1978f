#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Drawable.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Node.h"
#include "engine/core/PointerInput.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/ScreenInfo.h"
#include "engine/core/TweenManager.h"

namespace Engine {

class Camera;
class Renderer;
class Template;
struct WalkState;

// The scene and everything that drives it. One world stands for the running game; a test makes
// its own and steps it with a TestClock.
//
// Each frame, Tick runs in this fixed order:
//   1. the clocks advance (the game clock by the time scale, its step capped);
//   2. input: queued pointer events are delivered;
//   3. Start of every behaviour enabled since the last frame, then the fixed-rate updates the
//      game clock owes (FixedUpdate);
//   4. Start of any behaviour enabled since, then Update of every enabled behaviour, in the
//      order the behaviours were added;
//   5. routines whose wait is over, in the order they were started;
//   6. timers that are due, by due time;
//   7. tweens, in the order they were made;
//   8. layout, where something marked it dirty (see SetLayoutPass);
//   9. destroyed nodes and behaviours are freed.
// Then the back-end draws the tree (Draw). Anything made during a step waits for the next frame
// before its first step: a timer or tween made in frame N first runs in frame N + 1. Layout
// marked between frames (by a test or a script) runs before the next frame's input too, so a
// tap always meets the rectangles it would be drawn with.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The newest world still alive, for code with no node at hand.
    static World* Current();

    Node& CreateNode(std::string name = "Node", Node* parent = nullptr);
    // Builds a copy of the template under `parent` (a root when null) with its local placement
    // as the template sets it. Awake runs for the whole copy once it is built. Null (and a log
    // line) when the template fails to build.
    Node* Instantiate(const Template& tmpl, Node* parent = nullptr);
    // The same, as a root placed at a world position and z rotation.
    Node* Instantiate(const Template& tmpl, Vec3 worldPosition, float rotationZ);

    size_t RootCount() const { return roots_.size(); }
    Node* Root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    std::vector<Node*> Roots() const;
    // "A/B/C" starting at a root named A.
    Node* Find(std::string_view path) const;

    // Marks the node's root to survive UnloadScene.
    void DontDestroyOnLoad(Node& node);
    // Destroys every root that was not marked to survive.
    void UnloadScene();

    // One frame of `unscaledSeconds` real time (see the order above).
    void Tick(double unscaledSeconds);
    // Frees what was destroyed since the last frame; Tick does this itself.
    void FlushDestroyed();

    // What a layout pass is handed: a marked node, and whether the node itself changed (its
    // size, content, activity or layout settings) or only the set or order of its children.
    struct LayoutMark {
        Node* node;
        bool self;
        bool children;
    };
    using LayoutPass = std::function<void(World&, const std::vector<LayoutMark>&)>;
    // Layout groups live in the interface layer, which installs its pass here the first time
    // one is enabled; without a pass, marks are dropped at no cost.
    void SetLayoutPass(LayoutPass pass) { layoutPass_ = std::move(pass); }
    bool HasLayoutPass() const { return static_cast<bool>(layoutPass_); }
    // Something layout measures or places changed on this node.
    void MarkLayoutDirty(Node& node) { MarkLayout(node, LayoutSelf); }
    // Runs the pass over the live active nodes marked since it last ran; Tick does this itself.
    void RunLayout();
    // Layout's own placing is not news: marks are dropped while one of these lives.
    class LayoutQuiet {
    public:
        explicit LayoutQuiet(World& world) : world_(world) { ++world_.layoutQuiet_; }
        ~LayoutQuiet() { --world_.layoutQuiet_; }
        LayoutQuiet(const LayoutQuiet&) = delete;
        LayoutQuiet& operator=(const LayoutQuiet&) = delete;

    private:
        World& world_;
    };

    // Calls every drawable of every active node in draw order: a node before its children,
    // children in order, then each drawable's AfterChildren.
    void Draw(Renderer& renderer);

    // What must be drawn again. The setters of what shows (placement, activity, order, sprites,
    // colours, texts) mark their node here; the mark notes what the node's subtree had on the
    // screen, and the next frame adds where it will be. A frame with no mark can show the last
    // one again.
    void MarkVisual(Node& node);
    // Everything is drawn again (a new screen size, say).
    void MarkRedrawAll() { redrawPending_ = redrawAll_ = true; }
    bool RedrawPending() const { return redrawPending_; }
    struct Redraw {
        bool all = false;
        // Canvas boxes to draw again, when not all: old places and new, widened by the pad,
        // merged where they meet, and each grown over every drawable that does not clip
        // exactly and reaches into it.
        std::vector<DrawExtent> boxes;
    };
    // What changed since the last call, for the frame about to be drawn; the back-end calls it
    // once per frame it draws, after layout, and draws at least those boxes.
    Redraw TakeRedraw(float pad = 0);
    // Lets the drawables on `node` that shape their subtree set what a walk carries to the node
    // itself, or (`forChildren`) to its children. `hitPoint` is null while drawing.
    static void ShapeWalk(const Node& node, WalkState& state, const Vec2* hitPoint, bool forChildren);

    // The back-end's lifecycle notifications, passed to every enabled behaviour; the quit reaches
    // them once per world, however often it is asked for.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    // The game ends itself (after a cloud delete, say): the back-end stops after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    FrameClock& Clock() { return clock_; }
    const FrameClock& Clock() const { return clock_; }
    // Routines, timers and tweens keep one lifetime rule: each ends, without running further,
    // when its owner is destroyed, and pauses while its owner is inactive (the owner's node or
    // one above it hidden), carrying on where it stood once shown again; hidden time counts
    // toward no wait, delay or tween. Work that must go on while something is hidden belongs to
    // an owner that stays active (the window manager's root, say) or, for a timer, to none.
    Scheduler& Timers() { return scheduler_; }
    RoutineRunner& Routines() { return routines_; }
    TweenManager& Tweening() { return tweens_; }
    PointerInput& Pointer() { return pointer_; }
    AssetStore& Assets() { return assets_; }
    ScreenInfo& Screen() { return screen_; }
    const ScreenInfo& Screen() const { return screen_; }
    AppSettings& App() { return app_; }

    // The first camera that is enabled on an active node and marked main; null when none.
    Camera* MainCamera() const;

    bool InFrame() const { return inFrame_; }
    size_t BehaviourCount() const { return behaviours_.size(); }

private:
    friend class Node;
    friend class Behaviour;
    friend class Camera;
    friend class ScreenInfo;

    static constexpr uint8_t LayoutSelf = 1;
    static constexpr uint8_t LayoutChildren = 2;
    void MarkLayout(Node& node, uint8_t kind);

    void Register(Behaviour* b);
    void Wake(Behaviour* b);
    void QueueStart(Behaviour* b);
    void Bury(std::unique_ptr<Node> node) { deadNodes_.push_back(std::move(node)); }
    void Bury(std::unique_ptr<Behaviour> b) { deadBehaviours_.push_back(std::move(b)); }
    void CanvasChanged();
    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void DrawNode(Node& node, Renderer& renderer, WalkState state);
    // The boxes of what the subtree has on the screen (then forgotten) or, with `coming`, of
    // what it will draw.
    void CollectExtents(Node& node, bool coming);
    void AddDamage(const DrawExtent& e);
    void CollectInexact(Node& node, std::vector<DrawExtent>& out) const;
    uint64_t NextNodeId() { return nextNodeId_++; }
    Node* FinishInstance(Node* root);

    FrameClock clock_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    TweenManager tweens_;
    PointerInput pointer_;
    AssetStore assets_;
    ScreenInfo screen_;
    AppSettings app_;

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Behaviour>> deadBehaviours_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> pendingWake_;
    std::vector<Handle<Camera>> cameras_;
    LayoutPass layoutPass_;
    std::vector<NodeHandle> layoutMarks_;
    std::vector<LayoutMark> layoutBatch_;
    int layoutQuiet_ = 0;
    std::vector<NodeHandle> visualMarks_;
    std::vector<DrawExtent> damage_;
    bool redrawPending_ = true;
    bool redrawAll_ = true;
    int building_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    bool shuttingDown_ = false;
    uint64_t nextNodeId_ = 1;
};

}  // namespace Engine
