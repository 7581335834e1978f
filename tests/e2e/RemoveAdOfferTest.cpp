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
    run.scenario = R"({"Config": {"FirstInterEnable": false, "is_safe_level": 0, "is_safe_time": 0, "is_time": 0,
                       "is_level": 0, "is_show_remove": 2}})";
    const std::string offer = "Window RemoveAd (1008)";
    const std::vector<std::string> lines = {
        Scripts::Settle,
        R"({"action":"newgame"})",
        R"({"action":"wait","seconds":5})",
        R"({"action":"expect","log":")" + offer + R"(","count":0})",
        R"({"action":"newgame"})",
        R"({"action":"expect","log":")" + offer + R"(","within":10})",
        R"({"action":"newgame"})",
        R"({"action":"wait","seconds":5})",
        R"({"action":"expect","log":")" + offer + R"(","count":0})",
        Scripts::Quit,
    };
    ASSERT_EQ(run.Run(lines), 0);
    EXPECT_EQ(run.Calls("showInterAds").size(), 3u);
}

}  // namespace
