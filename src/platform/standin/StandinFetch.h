#pragma once

#include <string>

#include "platform/ICloudFetch.h"

class StandinSdk;

// The HTTP GET of the stand-in's cloud: it serves the "file://" addresses the stand-in hands
// out, on the stand-in's clock (the scenario's delay, and its faults under "fetch": "malformed"
// cuts the body in half). Any other address gets status 0, as with no network, and so does
// every address while the stand-in's network is off.
class StandinFetch final : public ICloudFetch {
public:
    explicit StandinFetch(StandinSdk& sdk) : sdk_(sdk) {}

    bool AllowsFileUrls() const override { return true; }
    void Get(const std::string& url, OnDone onDone) override;

private:
    StandinSdk& sdk_;
};
