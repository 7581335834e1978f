#pragma once

#include <functional>
#include <memory>

#include "engine/core/Sequence.h"
#include "engine/core/TweenHandle.h"

namespace Engine {

// A handle to a sequence, with its building calls. A tween handed to a sequence leaves the
// world's own list and plays only as part of the sequence; set a tween up fully (ease, loops,
// delay) before handing it over, and hand over only tweens that have not begun to play.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Sequence> s) : TweenHandle(std::weak_ptr<Tween>(s.lock())), seq_(std::move(s)) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(double at, const TweenHandle& tween);
    SequenceHandle& AppendInterval(double seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(double at, std::function<void()> callback);

private:
    std::shared_ptr<Sequence> Live() const;
    std::shared_ptr<Tween> Adoptable(const TweenHandle& tween) const;

    std::weak_ptr<Sequence> seq_;
};

}  // namespace Engine
