#include "app/SdkSetup.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "platform/ICloudFetch.h"
#include "platform/ISdkBackend.h"
#include "platform/NetworkReachability.h"
#include "platform/SdkInbox.h"
#include "platform/ZUVBackClick.h"
#include "platform/ZUVBridgeReceiver.h"
#include "platform/standin/StandinFetch.h"
#include "platform/standin/StandinScenario.h"
#include "platform/standin/StandinSdk.h"
#include "platform/standin/StandinSdkDriver.h"

std::unique_ptr<SdkSetup> SdkSetup::Start(Engine::World& world, const Options& options) {
    std::unique_ptr<SdkSetup> setup(new SdkSetup());
    setup->inbox_ = std::make_unique<SdkInbox>();
    StandinScenario scenario =
        options.scenarioPath.empty() ? StandinScenario::Default() : StandinScenario::Load(options.scenarioPath);
    setup->standin_ = std::make_unique<StandinSdk>(
        *setup->inbox_, std::move(scenario), StandinSdk::Options{options.dataFolder, options.tracePath});
    // A full-screen ad sends the game to the background and back, as on a phone.
    setup->standin_->SetLifecycleHook([&world](bool paused) { world.ApplicationPause(paused); });

    Engine::Node& node = world.CreateNode("ZUVBridgeReceiver");
    world.DontDestroyOnLoad(node);
    node.Add<StandinSdkDriver>()->SetSdk(setup->standin_.get());
    node.Add<ZUVBridgeReceiver>()->SetInbox(setup->inbox_.get());
    if constexpr (ZUVBackClick::IsAndroid()) node.Add<ZUVBackClick>();
    setup->node_ = Engine::NodeHandle(node);

    setup->fetch_ = std::make_unique<StandinFetch>(*setup->standin_);

    ISdkBackend::Install(setup->standin_.get());
    ICloudFetch::Install(setup->fetch_.get());
    // The desktop has no connection of its own to report: the stand-in's network switch is it.
    NetworkReachability::SetProvider([sdk = setup->standin_.get()] { return sdk->NetworkOn(); });
    return setup;
}

SdkSetup::~SdkSetup() {
    if (ISdkBackend::Installed() == standin_.get()) ISdkBackend::Install(nullptr);
    if (ICloudFetch::Installed() == fetch_.get()) ICloudFetch::Install(nullptr);
    NetworkReachability::SetProvider({});
    // The node's behaviours point at the stand-in and the inbox; they go first.
    if (Engine::Node* node = node_.Get()) node->Destroy();
}
