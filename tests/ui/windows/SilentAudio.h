#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/ui/AudioOutput.h"
#include "ui/audio/AudioManager.h"

// The clips a window plays, noted by a silent output, with the audio manager's stored
// settings in a folder of their own. Start before the windows open; Stop once the world has
// gone.
struct SilentAudio {
    std::shared_ptr<Engine::SilentAudioOutput> out = std::make_shared<Engine::SilentAudioOutput>();
    std::filesystem::path folder;

    bool Start(Engine::World& world) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kl-audio-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return false;
        folder = pattern;
        Engine::StoredSettings::Setup(folder);
        Engine::AudioOutput::SetCurrent(out);
        AudioManager::Create(world);
        return true;
    }
    void Stop() {
        Engine::AudioOutput::SetCurrent(nullptr);
        Engine::StoredSettings::Setup({});
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    // How often a clip whose path holds `name` was played.
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& s : out->History())
            if (s.clip.find(name) != std::string::npos) ++n;
        return n;
    }
};
