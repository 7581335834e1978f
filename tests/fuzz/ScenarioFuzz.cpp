// Scenario files tell the stand-in SDK what to answer. The input is written as a scenario file
// and loaded; the stand-in then takes the game's usual calls and is run on for two minutes of
// its clock. It never answers inside a call, and every message it posts has the form the
// bridge reads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/SdkInbox.h"
#include "platform/ZUVBridgeReceiver.h"
#include "platform/standin/StandinScenario.h"
#include "platform/standin/StandinSdk.h"

namespace fs = std::filesystem;
using Fuzz::Check;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("kl_fuzz_scenario_" + std::to_string(::getpid()));
        fs::create_directories(f);
        Fuzz::QuietLog();
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder() / "scenario.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    StandinScenario scenario = StandinScenario::Load(file.string());
    // The state file and the cloud folder stay in the fuzzer's folder whatever the input names.
    scenario.stateFile = (Folder() / "state.json").string();
    scenario.cloudFolder = (Folder() / "cloud").string();

    SdkInbox inbox;
    {
        StandinSdk sdk(inbox, scenario, {Folder(), {}});
        sdk.SetLifecycleHook([](bool) {});
        int32_t id = 0;
        sdk.Init(++id);
        sdk.UpdatePrice(R"({"standin.magic.three":0,"standin.noads":1})");
        sdk.Purchases(R"({"storeID":"standin.magic.three","type":0})", ++id);
        sdk.QueryPurchases(R"({"type":1})", ++id);
        sdk.ShowVideoAds("RefillProp", id + 1, id + 2, id + 3);
        id += 3;
        sdk.ShowInterAds("GameWin", id + 1, id + 2, -1);
        id += 2;
        sdk.ShowBannerAds("Banner", -1, -1, -1);
        sdk.SignIn("Google", ++id);
        sdk.GetCloudFileUrl("AllModInfo", ++id);
        sdk.IsVideoAdsReady("RefillProp");
        sdk.GetConfig("LogEnable");
        sdk.GetChannelName();
        Check(inbox.Count() == 0);
        for (int i = 1; i <= 120; ++i) {
            sdk.Advance(i);
            if (i == 60) sdk.SetNetwork(false);
        }
    }
    for (const SdkMessage& m : inbox.Drain()) {
        auto [head, content] = ZUVBridgeReceiver::Split(m.text);
        if (m.kind == SdkMessage::Kind::Callback && scenario.faults.empty())
            Check(ZUVBridgeReceiver::ParseId(head) > 0);
        (void)content;
    }
    std::error_code ec;
    fs::remove_all(Folder() / "cloud", ec);
    fs::remove(Folder() / "state.json", ec);
    return 0;
}
