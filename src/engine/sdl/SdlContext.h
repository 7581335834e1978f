#pragma once

#include <memory>

namespace Engine {

// SDL and its image, font and sound libraries, up for as long as this lives. Headless picks
// SDL's dummy video and audio drivers, whatever the environment says, so it runs on machines
// with no display and no sound card.
class SdlContext {
public:
    // Null, with a log line, when SDL's video cannot start.
    static std::unique_ptr<SdlContext> Start(bool headless);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool HasAudio() const { return audio_; }
    bool Headless() const { return headless_; }

private:
    SdlContext() = default;
    bool audio_ = false;
    bool ttf_ = false;
    bool headless_ = false;
};

}  // namespace Engine
