#include "table/InputBlocker.h"

#include "engine/core/World.h"

namespace {

struct BlockerState {
    InputBlocker::Implementation installed;
    InputBlocker::Query isShown;
    bool shown = false;
    Engine::TimerHandle limit;
    Engine::World* world = nullptr;
};

BlockerState& State() {
    static BlockerState state;
    return state;
}

}  // namespace

void InputBlocker::BuiltIn(bool shown, float limit) {
    BlockerState& s = State();
    s.limit.Cancel();
    Engine::World* world = Engine::World::Current();
    if (!world) return;
    s.world = world;
    world->Pointer().SetEnabled(!shown);
    if (!shown) return;
    s.limit = world->Timers().After(limit, [] {
        BlockerState& st = State();
        if (Engine::World* w = Engine::World::Current(); w && w == st.world) w->Pointer().SetEnabled(true);
    }, Engine::ClockKind::Unscaled);
}

void InputBlocker::Show(float limit) {
    BlockerState& s = State();
    s.shown = true;
    if (s.installed) {
        s.installed(true, limit);
    } else {
        BuiltIn(true, limit);
    }
}

void InputBlocker::Hide() {
    BlockerState& s = State();
    s.shown = false;
    if (s.installed) {
        s.installed(false, 0);
    } else {
        BuiltIn(false, 0);
    }
}

// The built-in block is up while its limit waits: the limit fires when it lifts by itself, and
// ends unfired with the world it was raised in.
bool InputBlocker::IsShown() {
    const BlockerState& s = State();
    if (!s.installed) return s.shown && s.limit.IsPending();
    return s.isShown ? s.isShown() : s.shown;
}

// A block raised through the blocker before belongs to it (and to its world), not to this one.
void InputBlocker::Install(Implementation implementation, Query isShown) {
    BlockerState& s = State();
    s.installed = std::move(implementation);
    s.isShown = std::move(isShown);
    s.shown = false;
}
