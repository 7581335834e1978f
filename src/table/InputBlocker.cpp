#include "table/InputBlocker.h"

#include "engine/core/World.h"

namespace {

struct BlockerState {
    InputBlocker::Implementation installed;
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
        st.shown = false;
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

bool InputBlocker::IsShown() { return State().shown; }

void InputBlocker::Install(Implementation implementation) { State().installed = std::move(implementation); }
