/*
 * Forwards building calls to a sequence, but only while it exists, is not killed and has not
 * started; otherwise the calls do nothing and still return the handle for chaining. A tween must
 * also pass its own check, made only once the sequence is known to be live.
 */
#include "engine/core/SequenceHandle.h"

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<Sequence> SequenceHandle::Live() const {
    auto s = seq_.lock();
    if (!s || s->killed || s->started) return nullptr;
    return s;
}

std::shared_ptr<Tween> SequenceHandle::Adoptable(const TweenHandle& tween) const {
    auto t = tween.Get();
    // An expired or killed tween is skipped without a warning.
    if (!t || t->killed) return nullptr;
    // Sequence::Place sets nested, so handing over the same tween twice is refused here. Comparing
    // with seq_ keeps a sequence from holding a shared_ptr to itself, which would keep it alive
    // for good.
    if (t->nested || t->started || t.get() == seq_.lock().get()) {
        Log::Warning("[Engine] A tween that is playing or already in a sequence cannot join another");
        return nullptr;
    }
    return t;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto s = Live())
        if (auto t = Adoptable(tween)) s->Append(std::move(t));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto s = Live())
        if (auto t = Adoptable(tween)) s->Join(std::move(t));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(double at, const TweenHandle& tween) {
    if (auto s = Live())
        if (auto t = Adoptable(tween)) s->Insert(at, std::move(t));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(double seconds) {
    if (auto s = Live()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (auto s = Live()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(double at, std::function<void()> callback) {
    if (auto s = Live()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace Engine
