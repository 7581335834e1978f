#pragma once

#include "engine/core/Behaviour.h"

class StandinSdk;

// Moves the stand-in SDK's clock on once a frame, so its queued answers go out, and writes its
// trace when the game quits. Put it before the receiver on the same node: answers due in a frame
// then reach the game in that frame.
class StandinSdkDriver : public Engine::Behaviour {
public:
    void SetSdk(StandinSdk* sdk) { sdk_ = sdk; }

protected:
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    StandinSdk* sdk_ = nullptr;
};
