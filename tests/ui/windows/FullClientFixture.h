/*
 * Sets up a complete client for a test and takes it down again. SetUp prepares settings and keys
 * before the world, then the SDK, then the client node, and steps the test clock until start-up
 * reports that it is done. TearDown undoes the process-wide settings and removes the folder, so a
 * test leaves no state for the next one.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ClientModules.h"
#include "app/SdkSetup.h"
#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/UiAssets.h"
#include "foundation/security/AESKey.h"
#include "foundation/util/WallClock.h"

// The whole client over the built tables and assets, with the stand-in SDK, started on the test
// clock in a data folder of its own. BeforeClient runs once the SDK is up, before the client is made.
struct FullClientFixture : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::TestClock> clock;
    std::unique_ptr<SdkSetup> sdk;
    Client* client = nullptr;
    bool logWas = true;

    virtual void BeforeClient() {}

    void SetUp() override {
        namespace fs = std::filesystem;
        logWas = Engine::Log::IsEnabled();
        std::string pattern = (fs::temp_directory_path() / "kl-client-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X's in place, so pattern
        // holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data = pattern;
        const fs::path assets = fs::path(KL_BINARY_DIR) / "assets";
        WallClock::Set(1718000000);
        Engine::StoredSettings::Setup(data);
        AESKey::Setup(assets, data);
        world = std::make_unique<Engine::World>();
        world->Assets().SetRootFolder(assets);
        Engine::UiAssets::RegisterHeadless(world->Assets());
        clock = std::make_unique<Engine::TestClock>(*world);
        SdkSetup::Options options;
        options.dataFolder = data;
        sdk = SdkSetup::Start(*world, options);
        BeforeClient();
        // An ASSERT inside BeforeClient returns from that hook alone, so its failure has to be
        // looked up here to stop the set-up.
        if (HasFatalFailure()) return;
        client = world->CreateNode("Client").Add<Client>();
        client->SetDataFolder(data);
        ClientModules::Install(*client);
        client->PreLoad();
        bool done = false;
        client->InitStart([&] { done = true; }, nullptr);
        // Gives start-up at most 1200 frames, so a start that never finishes fails below instead
        // of hanging.
        for (int i = 0; i < 1200 && !done; ++i) clock->Step();
        ASSERT_TRUE(done);
    }
    void TearDown() override {
        world.reset();
        sdk.reset();
        Engine::StoredSettings::Setup({});
        WallClock::UseSystemClock();
        Engine::Log::SetEnabled(logWas);
        std::filesystem::remove_all(data);
    }
};
