#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"

namespace {

// With every pacing rule opened up, each new game shows an interstitial; the configuration asks
// for two finished ones before the removal is offered, and the offer comes once a day.
TEST(RemoveAdOffer, TheRemovalIsOfferedOnceAfterTheInterstitialsTheConfigurationAsksFor) {
    E2eRun run;
    run.PastTheGuide();
    run.scenario = R"({"Config": {"FirstInterEnable": false, "is_safe_level": 0, "is_safe_time": 0, "is_time": 0,
                       "is_level": 0, "is_show_remove": 2}})";
    const std::string shut = R"({"action":"expect","window":1008,"open":false})";
    const std::vector<std::string> lines = {
        Scripts::Settle,
        R"({"action":"newgame"})",
        R"({"action":"wait","seconds":5})",
        shut,
        R"({"action":"newgame"})",
        R"({"action":"expect","window":1008,"open":true,"within":10})",
        R"({"action":"press","window":1008,"path":"Content/Title/BtnClose"})",
        shut,
        R"({"action":"newgame"})",
        R"({"action":"wait","seconds":5})",
        shut,
        Scripts::Quit,
    };
    ASSERT_EQ(run.Run(lines), 0);
    EXPECT_EQ(run.Calls("showInterAds").size(), 3u);
}

}  // namespace
