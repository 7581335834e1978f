#pragma once

// A repeating interval counted by hand: the per-frame work ticks it, and it says when the
// interval has run out. Time beyond the interval is dropped, so it never fires twice at once.
class ElapsedTimer {
public:
    explicit ElapsedTimer(float interval) : interval_(interval) {}

    // True, and counting from zero again, once more than the interval has passed.
    bool Tick(float seconds) {
        elapsed_ += seconds;
        if (elapsed_ <= interval_) return false;
        elapsed_ = 0;
        return true;
    }
    void Reset() { elapsed_ = 0; }

    float Interval() const { return interval_; }
    float Elapsed() const { return elapsed_; }

private:
    float interval_;
    float elapsed_ = 0;
};
