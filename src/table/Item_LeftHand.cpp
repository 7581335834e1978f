/*
 * Switches a node between its scene place and a left-handed one, on enable and on every
 * LeftHandRefresh event heard until it is disabled.
 */
#include "table/Item_LeftHand.h"

#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "progress/GameDataManager.h"

// The scene place is recorded before any Refresh moves the node; taken later, the left-handed
// place could become the one it returns to.
void Item_LeftHand::Awake() {
    Engine::Node& node = GetNode();
    basePosition = node.LocalPosition();
    baseSiblingIndex = node.SiblingIndex();
    leftHandPosition = {LeftHandPosX, basePosition.y, basePosition.z};
}

void Item_LeftHand::OnEnable() {
    Refresh();
    if (EventManager* events = Client::Inst ? Client::Inst->Event : nullptr)
        listener_ = events->Subscribe(ClientEvent::LeftHandRefresh, [this](ClientEvent, const EventArgs&) { Refresh(); },
                                      Engine::Owner(*this));
}

void Item_LeftHand::OnDisable() { listener_.Disconnect(); }

void Item_LeftHand::Refresh() {
    // Without a client or game data the setting counts as off.
    const GameDataManager* game = Client::Inst ? Client::Inst->Game : nullptr;
    const bool left = game && game->IsLeftHandSet;
    Engine::Node& node = GetNode();
    if (LeftHandPosX != 0) {
        leftHandPosition = {LeftHandPosX, basePosition.y, basePosition.z};
        node.SetLocalPosition(left ? leftHandPosition : basePosition);
    }
    if (LeftHandSiblingIndex != -1) node.SetSiblingIndex(left ? LeftHandSiblingIndex : baseSiblingIndex);
}
