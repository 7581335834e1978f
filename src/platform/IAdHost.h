#pragma once

#include <functional>
#include <string>

// What the ad module needs from the layers above it: the sound, the message box and the
// player's counters. The composition installs the game's own; until then a plain stand-in logs
// the sound switch and the box, counts no player as new and no game as started.
class IAdHost {
public:
    virtual ~IAdHost() = default;

    // The caller keeps ownership; null goes back to the stand-in.
    static void Install(IAdHost* host);
    static IAdHost& Current();

    // All sound off while a full-screen ad plays, and back on after it.
    virtual void Silence(bool silence) = 0;
    // The message box with one button (texts already translated); onYes runs once it closed.
    virtual void ShowMessage(const std::string& info, const std::string& yesText, std::function<void()> onYes) = 0;
    // The player's new-player protection against interstitials.
    virtual bool IsNewPlayer() = 0;
    // Games started since the application started or the last interstitial finished.
    virtual int GamesSinceLaunch() = 0;
    virtual void ResetGamesSinceLaunch() = 0;
};
