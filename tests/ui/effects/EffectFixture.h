#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutTemplate.h"
#include "engine/ui/UiAssets.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/SilentAudio.h"

// A headless world over the built assets with the effect manager and a silent sound output
// that notes every clip, stepped 10 ms a frame.
struct EffectFixture {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::TestClock clock{*world};
    SilentAudio audio;
    EffectManager* effects = nullptr;

    explicit EffectFixture(std::filesystem::path assets = std::filesystem::path(KL_BINARY_DIR) / "assets") {
        world->Assets().SetRootFolder(assets);
        Engine::UiAssets::RegisterHeadless(world->Assets());
        clock.SetFrameSeconds(0.01);
        audio.Start(*world);
        effects = &EffectManager::Ensure(*world);
        clock.Step();
    }
    ~EffectFixture() {
        world.reset();
        audio.Stop();
    }

    // A template given in the test, under a path of its own.
    void Put(const std::string& path, std::string_view json) {
        EffectManager::RegisterElements();
        auto t = Engine::LayoutTemplate::Parse(path, json);
        world->Assets().Put<Engine::Template>(Engine::Template::AssetKind, path, std::const_pointer_cast<Engine::Template>(t));
    }
    Engine::Node& Target(Engine::Vec3 at) {
        Engine::Node& n = world->CreateNode("Target");
        n.SetWorldPosition(at);
        return n;
    }
    void Seconds(double s) { clock.Advance(s); }
};
