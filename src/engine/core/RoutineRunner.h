#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/OwnerIndex.h"
#include "engine/core/Routine.h"

namespace Engine {

class World;

struct RoutineHandle::State {
    Routine::Coroutine coroutine;
    Owner owner;
    uint64_t readyFrame = 0;
    double dueTime = 0;
    ClockKind clock = ClockKind::Game;
    bool waitsSeconds = false;
    bool resuming = false;
    bool stopped = false;
    bool finished = false;

    void DestroyCoroutine();
};

// Keeps the routines of one world and resumes those whose wait is over, in the order they
// were started. A routine ends with its owner and pauses while the owner is inactive (see World).
class RoutineRunner {
public:
    explicit RoutineRunner(World& world) : world_(world) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait. An owner that is ended or inactive refuses it.
    RoutineHandle Start(Routine routine, Owner owner);
    // Stops every routine whose owner is `root` or lies below it.
    void StopWithin(const Node& root);
    // Stops every routine of this exact owner.
    void StopOwnedBy(const Owner& owner);
    void StopAll();
    size_t RunningCount() const;

    // The frame's routine step.
    void Step();

private:
    void Resume(const std::shared_ptr<RoutineHandle::State>& s);

    World& world_;
    std::vector<std::shared_ptr<RoutineHandle::State>> routines_;
    OwnerIndex<RoutineHandle::State> byOwner_;
};

}  // namespace Engine
