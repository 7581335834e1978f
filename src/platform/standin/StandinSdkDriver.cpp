#include "platform/standin/StandinSdkDriver.h"

#include "engine/core/World.h"
#include "platform/standin/StandinSdk.h"

void StandinSdkDriver::Update() {
    if (sdk_ != nullptr) sdk_->Advance(GetWorld().Clock().UnscaledTime());
}

void StandinSdkDriver::OnApplicationQuit() {
    if (sdk_ != nullptr) sdk_->Trace().Flush();
}

void StandinSdkDriver::OnDestroy() {
    if (sdk_ != nullptr) sdk_->Trace().Flush();
}
