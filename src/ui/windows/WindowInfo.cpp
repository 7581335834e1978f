/*
 * Holds one constant row per window and finds a row by its id. All hands out the table itself and
 * Find a pointer into it, so callers own nothing and a row stays good for as long as the program's
 * statics do.
 */
#include "ui/windows/WindowInfo.h"

namespace {

using E = WindowEnum;
using T = BackdropTap;
using H = HudRule;
// Differs from 0.0f: a row with 0.0f still has an alpha, so a test such as `info->backdropAlpha ?`
// succeeds for it and fails only here.
constexpr std::optional<float> NoBackdrop;

// The size is part of the type here and in All: a row beyond 16 does not compile, while a row too
// few leaves an empty one at the end.
const std::array<WindowInfo, 16> Table{{
    {E::Start, "Window_Start", "Windows/Window_Start", NoBackdrop, T::None, H::Keeps},
    {E::Main, "Window_Main", "Windows/Window_Main", NoBackdrop, T::None, H::IsHud},
    {E::Options, "Window_Setting", "Windows/Window_Setting", 0.0f, T::CloseButton, H::Hides},
    {E::Statistics, "Window_Statistics", "Windows/Window_Statistics", 0.0f, T::CloseButton, H::Hides},
    {E::DailyChallenge, "Window_DailyChallenge", "Windows/Window_DailyChallenge", 0.0f, T::CloseButton, H::Hides},
    {E::CommonTip, "Window_CommonTip", "Windows/Window_CommonTip", 0.75f, T::Nothing, H::Keeps},
    {E::Praise, "Window_Praise", "Windows/Window_Praise", 0.0f, T::Nothing, H::Hides},
    {E::Feedback, "Window_Feedback", "Windows/Window_Feedback", 0.0f, T::CloseButton, H::Hides},
    {E::RemoveAd, "Window_RemoveAd", "Windows/Window_RemoveAd", 0.0f, T::CloseButton, H::Hides},
    {E::Guide, "Window_Guide", "Windows/Window_Guide", 0.0f, T::CloseUnlessFirstGuide, H::Hides},
    {E::AwardShow, "Window_AwardShow", "Windows/Window_AwardShow", 0.75f, T::Nothing, H::Keeps},
    {E::Refill, "Window_Refill", "Windows/Window_Refill", 0.0f, T::CloseButton, H::Hides},
    {E::Theme, "Window_Theme", "Windows/Window_Theme", 0.0f, T::CloseButton, H::Hides},
    {E::Task, "Window_Task", "Windows/Window_Task", 0.0f, T::CloseButton, H::Hides},
    {E::GameStart, "Window_GameStart", "Windows/Window_GameStart", 0.0f, T::CloseButton, H::Hides},
    {E::GameWin, "Window_GameWin", "Windows/Window_GameWin", 0.0f, T::Nothing, H::Keeps},
}};

}  // namespace

const std::array<WindowInfo, 16>& WindowInfo::All() { return Table; }

const WindowInfo* WindowInfo::Find(int id) {
    // Compares ids instead of indexing, so any int may be passed.
    for (const auto& w : Table)
        if (w.Id() == id) return &w;
    return nullptr;
}
