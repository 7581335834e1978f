/*
 * Blends one value from a start to an end and hands the result to a setter. Begin settles both
 * ends, which Apply then reads: it turns loop time into a fraction and passes the setter the blend
 * from the matching LerpValue overload. A new value type needs such an overload, plus addition,
 * subtraction and scaling by a float.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"

namespace Engine {

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A tween of one value through a setter: from the getter's value when it begins (or a fixed
// start value) to an end value.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    ValueTween(T start, T end, Setter set) : set_(std::move(set)), start_(start), end_(end), fixedStart_(true) {}

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Begin() override {
        if (!fixedStart_ && get_) start_ = get_();
        // Overwrites end_, so a second Begin would add the start again: from 10, a relative 5
        // becomes 15.
        if (relative) end_ = start_ + end_;
    }
    void Apply(double loopTime, int loopIndex, bool) override {
        const float k = Progress(loopTime, loopIndex);
        // Shifts both ends by whole steps: 10 to 15 at loopIndex 2 runs from 20 to 25.
        if (loopType == LoopType::Incremental) {
            const T step = end_ - start_;
            set_(LerpValue(start_ + step * static_cast<float>(loopIndex), start_ + step * static_cast<float>(loopIndex + 1), k));
        } else {
            set_(LerpValue(start_, end_, k));
        }
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_{};
    bool fixedStart_ = false;
};

}  // namespace Engine
