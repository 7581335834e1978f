#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

enum class ClockKind { Game, Unscaled };

// A routine is a C++20 coroutine owned by a node or a behaviour and resumed by the world once
// per frame at most; it waits with `co_await NextFrame()` or `co_await WaitSeconds(s)`. It runs
// at once up to its first wait when started (an inactive owner refuses it), stops for good when
// its owner is destroyed, without running further, and pauses while its owner is inactive, as
// timers and tweens do (see World).
//
// Write routines as free functions or as members of the behaviour that owns them; hold handles,
// never raw pointers to other objects, across a wait.
class Routine {
public:
    struct promise_type {
        enum class Wait { Frame, Seconds };
        Wait wait = Wait::Frame;
        double seconds = 0;
        ClockKind clock = ClockKind::Game;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Coroutine Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Coroutine h) : handle_(h) {}
    Coroutine handle_;
};

// Resumes at the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept {}
};

// Resumes at the first frame whose clock has moved on by at least `seconds` since the wait
// began; never in the frame the wait began, so a wait of 0 lasts one frame.
struct WaitSeconds {
    double seconds = 0;
    ClockKind clock = ClockKind::Game;

    explicit WaitSeconds(double s, ClockKind c = ClockKind::Game) : seconds(s), clock(c) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Seconds;
        p.seconds = seconds;
        p.clock = clock;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds WaitUnscaledSeconds(double s) { return WaitSeconds(s, ClockKind::Unscaled); }

// A weak reference to a running routine.
class RoutineHandle {
public:
    struct State;
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<State> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<State> state_;
};

}  // namespace Engine
