#pragma once

#include <filesystem>

#include "app/GameStartup.h"
#include "client/GameUtil.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/Image.h"

// A headless run of `frames` frames at width x height on the software renderer that keeps its
// last frame as build/docs/<file>. An older picture is removed first, so a run that draws
// nothing leaves nothing behind.
inline Engine::SdlHost::Options TableShotOptions(const char* file, int width, int height, int frames) {
    Engine::SdlHost::Options options;
    options.headless = true;
    options.size = Engine::LaunchOptions::Size{width, height};
    options.frames = frames;
    const std::filesystem::path path = std::filesystem::path(KL_BINARY_DIR) / "docs" / file;
    std::filesystem::remove(path);
    options.screenshot = path;
    return options;
}

// The world over the built assets, drawn by host, with the table's green backdrop behind
// whatever the test opens over it.
inline void AttachTable(Engine::SdlHost& host, Engine::World& world) {
    world.Assets().SetRootFolder(std::filesystem::path(KL_BINARY_DIR) / "assets");
    host.Attach(world);
    GameStartup::ConnectOrientationFit();
    Engine::Node& table = world.CreateNode("Table");
    table.SetAnchors({0, 0}, {1, 1});
    table.SetSizeDelta({0, 0});
    table.Add<Engine::Image>()->SetSprite(GameUtil::LoadSprite("Image/Backdrop/backdrop_green"));
}
