#pragma once

#include <type_traits>

#include "engine/core/Behaviour.h"

// The single-instance base of the game's managers (audio, effects, the loading window):
//   class AudioManager : public Engine::Behaviour, public Singleton<AudioManager> { ... };
// The newest instance wins on creation; an instance clears Inst() on destruction only when it
// still is the current one. A behaviour is gone from Inst() as soon as its destruction (or its
// node's) is asked for, though its memory lives until the end of the frame.
template <class T>
class Singleton {
public:
    static T* Inst() {
        if constexpr (std::is_base_of_v<Engine::Behaviour, T>) {
            if (instance_ && static_cast<T*>(instance_)->IsDestroyed()) instance_ = nullptr;
        }
        return static_cast<T*>(instance_);
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { instance_ = this; }
    ~Singleton() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Singleton* instance_ = nullptr;
};
