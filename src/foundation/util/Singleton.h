#pragma once

// The single-instance base of the game's managers (audio, effects, the loading window):
//   class AudioManager : public Engine::Behaviour, public Singleton<AudioManager> { ... };
// The newest instance wins on creation; an instance clears Inst() on destruction only when it
// still is the current one.
template <class T>
class Singleton {
public:
    static T* Inst() { return static_cast<T*>(instance_); }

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
