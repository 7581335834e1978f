#include "platform/AdManager.h"

AdManager::AdManager() : ClientModule("ModAd") {}

void AdManager::RemoveAds() {
    // No banner is shown yet, so there is nothing to hide.
    isRemoveAd_ = true;
    LogStep("RemoveAds");
    SaveInfo(true);
}

bool AdManager::CanShowInter(const std::string&, bool) { return false; }

void AdManager::ShowInter(const std::string&, AdCallback onStart, AdCallback, AdCallback, bool, bool) {
    if (onStart) onStart(false);
}
