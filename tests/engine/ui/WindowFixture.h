/*
 * Adds a window registry and a window manager to the UI test world; the manager is built by Start,
 * so a test can register windows and store templates first.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "UiFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/LayoutTemplate.h"
#include "engine/ui/WindowManager.h"

// A world with a window manager over `registry`, and templates put straight into its store.
struct WindowFixture : UiFixture {
    Engine::WindowRegistry registry;
    std::unique_ptr<Engine::WindowManager> manager;

    void Put(const std::string& path, std::string_view json) {
        auto t = Engine::LayoutTemplate::Parse(path, json);
        world.Assets().Put<Engine::Template>(Engine::Template::AssetKind, path, std::const_pointer_cast<Engine::Template>(t));
    }
    Engine::WindowManager& Start() {
        manager = std::make_unique<Engine::WindowManager>(world, registry);
        return *manager;
    }
    // Drops the manager ahead of the registry and world it was built on.
    ~WindowFixture() { manager.reset(); }
};
