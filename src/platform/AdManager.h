#pragma once

#include "client/ClientModule.h"

// Ads: splash, interstitial pacing, rewarded videos, banner and native ads.
class AdManager : public ClientModule {
public:
    AdManager();

    // Switches ads off for good.
    void RemoveAds();

private:
    bool isRemoveAd_ = false;
};
