#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/windows/WindowEnum.h"

// What a tap on a window's dim backdrop does.
enum class BackdropTap {
    None,          // the window has no backdrop
    CloseButton,   // the same as the window's close button
    Nothing,       // the tap is swallowed
    CloseUnlessFirstGuide,  // closes, except while the first-run guide shows
};

// How a window treats the head-up display.
enum class HudRule {
    Keeps,   // the display stays as it is
    IsHud,   // the window is the display
    Hides,   // slid away while the window is open, released when the player closes it
};

// One row of the window table: the window's class, its template, and its modal settings.
struct WindowInfo {
    WindowEnum id;
    std::string_view className;
    std::string_view resourcePath;
    std::optional<float> backdropAlpha;
    BackdropTap tap;
    HudRule hud;

    int Id() const { return static_cast<int>(id); }

    // Every window, in the order of their ids.
    static const std::array<WindowInfo, 16>& All();
    // Null for an id that is no window of the game.
    static const WindowInfo* Find(int id);
};
