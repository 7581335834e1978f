#include <gtest/gtest.h>

#include "PlatformHarness.h"
#include "platform/NetworkReachability.h"

namespace {

TEST(NetworkReachabilityTest, WithoutAProviderTheInternetCountsAsReachable) {
    NetworkReachability::SetProvider([] { return false; });
    EXPECT_FALSE(NetworkReachability::IsReachable());
    // An empty function removes the provider, which also keeps this test's answer from reaching
    // later tests in the process.
    NetworkReachability::SetProvider({});
    EXPECT_TRUE(NetworkReachability::IsReachable());
}

TEST(NetworkReachabilityTest, TheStandinsNetworkSwitchIsWhatTheDesktopReports) {
    {
        PlatformHarness h;
        EXPECT_TRUE(NetworkReachability::IsReachable());
        h.sdk().SetNetwork(false);
        EXPECT_FALSE(NetworkReachability::IsReachable());
        h.sdk().SetNetwork(true);
        EXPECT_TRUE(NetworkReachability::IsReachable());
    }
    {
        // The scenario takes effect on construction; no StartUp is needed.
        PlatformHarness offline(R"({"Network": false})");
        EXPECT_FALSE(NetworkReachability::IsReachable());
    }
    // The stand-in has gone; nothing points at it any more.
    EXPECT_TRUE(NetworkReachability::IsReachable());
}

}  // namespace
