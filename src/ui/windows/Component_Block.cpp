/*
 * Keeps a map from owner to timer, where an entry is a claim even if its timer is idle. Show adds
 * or renews an entry and switches input off, Hide removes one and gives input back after the last,
 * and a timer that runs out calls Hide for its owner. The tap action is shared by all claims.
 */
#include "ui/windows/Component_Block.h"

#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/ui/WindowManager.h"
#include "ui/windows/OverlaySlot.h"
#include "ui/windows/OverlayState.h"
#include "ui/windows/UIOverlay.h"

namespace {

void SetInput(bool on) {
    if (Engine::WindowManager* m = UIOverlay::Manager()) m->SetInputEnabled(on);
}

struct BlockState {
    OverlaySlot<Component_Block> block;
    std::map<Component_Block::Key, Engine::TimerHandle> claims;
    std::function<void()> onTap;
    // The interface that keeps this state; none for the process's own.
    Engine::WindowManager* manager = UIOverlay::Manager();

    // Gone with its interface while up: the world's input is no longer this block's to hold.
    ~BlockState() {
        // Uses the manager remembered at construction, since the running one may be another by
        // now.
        if (manager && !claims.empty()) manager->SetInputEnabled(true);
    }
};

BlockState& S() { return OverlayState<BlockState>(); }

Component_Block& Ensure() {
    BlockState& s = S();
    return s.block.Ensure([&s] {
        // A timer left running after its claim was erased could later lift a newer claim of the
        // same owner.
        for (auto& [key, timer] : s.claims) timer.Cancel();
        s.claims.clear();
    });
}

}  // namespace

Component_Block::Component_Block() : UIComponent(Path) { Load(); }

Component_Block* Component_Block::Instance() { return S().block.Live(); }

void Component_Block::Show(double delayHide, std::function<void()> onTap, Key owner) {
    Component_Block& block = Ensure();
    if (block.IsLoaded()) {
        SetInput(false);
        UIOverlay::MoveToTop(*block.Root());
        block.Open(nullptr);
    }
    Engine::TimerHandle& timer = S().claims[owner];
    if (delayHide != 0) {
        timer.Cancel();
        if (Engine::World* world = UIOverlay::World()) {
            Engine::Owner life = block.Root() ? Engine::Owner(block.Root()) : Engine::Owner();
            // Unscaled time lets the limit run out even while the time scale is zero.
            timer = world->Timers().After(delayHide, life, [owner] { Hide(owner); }, Engine::ClockKind::Unscaled);
        }
    }
    S().onTap = std::move(onTap);
}

void Component_Block::Hide(Key owner) {
    BlockState& s = S();
    auto it = s.claims.find(owner);
    if (it != s.claims.end()) {
        it->second.Cancel();
        s.claims.erase(it);
    }
    // With claims A and B, hiding A stops here; hiding B then goes on to free the input.
    if (!s.claims.empty()) return;
    SetInput(true);
    if (Component_Block* b = s.block.Live()) b->Close();
}

void Component_Block::Clear(Key owner) {
    auto it = S().claims.find(owner);
    // The claim itself stays in the map, so input remains off until Hide.
    if (it != S().claims.end()) it->second.Cancel();
}

bool Component_Block::IsBlocking() { return !S().claims.empty(); }

bool Component_Block::HasClaim(Key owner) { return S().claims.count(owner) > 0; }

size_t Component_Block::ClaimCount() { return S().claims.size(); }

void Component_Block::RunTap() {
    // Copied, because the action may call Show, which replaces the stored function.
    auto tap = S().onTap;
    if (tap) Engine::Guard("block tap", [&] { tap(); });
}
