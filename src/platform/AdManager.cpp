#include "platform/AdManager.h"

AdManager::AdManager() : ClientModule("ModAd") {}

void AdManager::RemoveAds() {
    // No banner is shown yet, so there is nothing to hide.
    isRemoveAd_ = true;
    LogStep("RemoveAds");
    SaveInfo(true);
}
