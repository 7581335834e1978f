/*
 * Turns a released back key into one exit request at the next update, clearing the flag first.
 */
#include "platform/ZUVBackClick.h"

#include "client/Client.h"
#include "platform/ZUVManager.h"

void ZUVBackClick::Update() {
    const bool released = released_;
    released_ = false;
    if (!released || !android_) return;
    if (Client::Inst != nullptr && Client::Inst->ZUV != nullptr) Client::Inst->ZUV->Exit();
}
