#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameStartup.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutTemplate.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "ui/windows/GameWindows.h"
#include "ui/windows/TablePause.h"

// A headless world over the built assets with the game's interface: the registry of built
// windows (plus whatever a test registers before Start), a window manager, a test clock, and
// the table's pause flag as the overlays set it.
struct InterfaceFixture {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::TestClock clock{*world};
    Engine::WindowRegistry registry;
    std::unique_ptr<Engine::WindowManager> manager;
    std::vector<bool> pauses;

    InterfaceFixture() {
        world->Assets().SetRootFolder(std::filesystem::path(KL_BINARY_DIR) / "assets");
        Engine::UiAssets::RegisterHeadless(world->Assets());
        GameStartup::ConnectOrientationFit();
        GameWindows::Register(registry);
        TablePause::Reset();
        TablePause::SetSink([this](bool p) { pauses.push_back(p); });
    }
    ~InterfaceFixture() {
        TablePause::SetSink(nullptr);
        TablePause::Reset();
        manager.reset();
        world.reset();
    }

    // A template given in the test, under a path of its own.
    void Put(const std::string& path, std::string_view json) {
        auto t = Engine::LayoutTemplate::Parse(path, json);
        world->Assets().Put<Engine::Template>(Engine::Template::AssetKind, path, std::const_pointer_cast<Engine::Template>(t));
    }
    Engine::WindowManager& Start() {
        manager = std::make_unique<Engine::WindowManager>(*world, registry);
        return *manager;
    }
    bool Paused() const { return !pauses.empty() && pauses.back(); }
    void Seconds(double s) { clock.Advance(s); }
};
