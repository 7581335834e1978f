#pragma once

#include <functional>
#include <string>

#include "client/ClientModule.h"

// Ads: splash, interstitial pacing, rewarded videos, banner and native ads.
class AdManager : public ClientModule {
public:
    AdManager();

    // Each ad callback is told whether its step happened.
    using AdCallback = std::function<void(bool)>;

    // Switches ads off for good.
    void RemoveAds();

    // Whether the pacing rules let an interstitial open at this placement now. No interstitial
    // is ever ready yet, so the answer is no.
    bool CanShowInter(const std::string& placement, bool isResume);
    // With nothing to show, onStart hears false at once; onFinish and onClick never run.
    void ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish, AdCallback onClick,
                   bool isResume, bool checkRules);

private:
    bool isRemoveAd_ = false;
};
