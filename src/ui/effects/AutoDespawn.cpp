/*
 * Returns a pooled effect after a delay. EffectManager calls StartTimer once the instance is
 * spawned, and the timer carries the ticket of that hand-out, not the node.
 */
#include "ui/effects/AutoDespawn.h"

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/ui/ElementTypes.h"
#include "engine/ui/FieldReader.h"
#include "ui/effects/EffectManager.h"

void AutoDespawn::StartTimer() {
    EffectManager* manager = EffectManager::Inst();
    if (!manager) return;
    const Pool::Ticket ticket = manager->TicketOf(GetNode());
    GetWorld().Timers().After(
        destroyTime, Engine::Owner(GetNode()),
        [ticket] {
            // The manager is looked up again when the timer fires, as it may have gone in the
            // meantime.
            if (EffectManager* m = EffectManager::Inst()) m->DeSpawn(ticket);
        },
        unscaled ? Engine::ClockKind::Unscaled : Engine::ClockKind::Game);
}

void AutoDespawn::RegisterElement() {
    Engine::ElementTypes::Register("AutoDespawn", [](Engine::FieldReader& r) -> Engine::ElementBuild {
        const float seconds = r.Float("destroyTime", 1);
        const bool unscaled = r.Bool("unscaled", false);
        // Checked while the template is read, so a bad delay is reported against its field and not
        // at spawn time.
        if (seconds < 0) r.Fail("destroyTime", "must not be negative");
        return {[=](Engine::Node& node) {
                    auto* a = node.Add<AutoDespawn>();
                    a->destroyTime = seconds;
                    a->unscaled = unscaled;
                },
                {}};
    });
}
