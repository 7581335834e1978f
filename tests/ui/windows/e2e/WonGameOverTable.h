#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "TableShot.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_GameWin.h"

// A game won in 125 seconds with 540 points in 112 moves, against a best of 655, with its win
// window open over the table drawn by host. The game-flow hooks read this game while it lives.
class WonGameOverTable {
public:
    explicit WonGameOverTable(Engine::SdlHost& host) {
        game.Stats = std::make_unique<GameStatistics>();
        game.Stats->AddScore(game.Mode, game.IsOneCardSet, 655);
        GameFlowHooks::Current().Game = [this] { return &game; };
        AttachTable(host, world);
        Engine::WindowRegistry registry;
        registry.Register<Window_GameWin>(WindowId(WindowEnum::GameWin), Window_GameWin::Path);
        windows.emplace(world, std::move(registry));
        game.Timer = 125;
        game.Score = 540;
        game.Move = 112;
        game.OnGameWin();
    }
    WonGameOverTable(const WonGameOverTable&) = delete;
    WonGameOverTable& operator=(const WonGameOverTable&) = delete;

    Window_GameWin* Win() { return windows->Get<Window_GameWin>(WindowId(WindowEnum::GameWin)); }

private:
    // Let go of last, once the windows and the world are gone.
    struct HooksReset {
        ~HooksReset() { GameFlowHooks::Current() = GameFlowHooks::Defaults(); }
    } hooksReset_;

public:
    GameDataManager game;
    Engine::World world;
    std::optional<Engine::WindowManager> windows;
};
