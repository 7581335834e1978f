#pragma once

#include <memory>
#include <string>

namespace Engine {

// A loaded sound. The back-end subclasses it with its samples; a headless clip is a name only.
class AudioClip {
public:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Engine
