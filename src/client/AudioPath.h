#pragma once

#include <string_view>

// The resource paths of the game's sound clips. Every one of them plays on the effects player;
// callers name a clip only through these. They sit here, below both the table and the interface
// layer, so that the one list serves the table's sounds and the windows' alike.
class AudioPath {
public:
    static constexpr std::string_view ButtonTap = "Audio/Button_Tap";
    static constexpr std::string_view ButtonDecline = "Audio/Button_Decline";
    static constexpr std::string_view CardFound = "Audio/Card_Found";
    static constexpr std::string_view CardTouch = "Audio/Card_Touch";
    static constexpr std::string_view CardMiss = "Audio/Card_Miss";
    static constexpr std::string_view GameWin = "Audio/Game_Win";
    static constexpr std::string_view GameStartNew = "Audio/Game_Start_New";
    static constexpr std::string_view ToggleOff = "Audio/Toggle_Off";
    static constexpr std::string_view ToggleOn = "Audio/Toggle_On";
    static constexpr std::string_view GetStar = "Audio/Get_Star";
    static constexpr std::string_view GetCoin = "Audio/Get_Coin";
    static constexpr std::string_view AwardShow = "Audio/Award_Show";
};
