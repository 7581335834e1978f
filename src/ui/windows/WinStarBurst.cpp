/*
 * Plays the pooled win effect and hands back a ticket for that one use of it, which Stop later
 * passes on to the effect manager.
 */
#include "ui/windows/WinStarBurst.h"

#include "engine/core/Node.h"
#include "ui/effects/EffectManager.h"

Pool::Ticket WinStarBurst::Play(Engine::Node& parent, Engine::Vec3 worldPosition) {
    EffectManager& effects = EffectManager::Ensure(parent.GetWorld());
    Engine::Node* burst = effects.PlayEffect(EffectManager::GameWinEffect, worldPosition, &parent);
    return burst ? effects.TicketOf(*burst) : Pool::Ticket{};
}

void WinStarBurst::Stop(const Pool::Ticket& ticket) {
    if (ticket.serial == 0) return;
    // Uses Inst where Play uses Ensure, so stopping does not ask for a manager to be set up.
    if (EffectManager* effects = EffectManager::Inst()) effects->DeSpawn(ticket);
}
