/*
 * Keeps a stack of clip rectangles so that PopClip restores what held before the matching
 * PushClip, and reports the new clip through OnClipChanged after either.
 */
#include "engine/ui/UiRenderer.h"

namespace Engine {

void UiRenderer::PushClip(const Rect& canvasRect) {
    saved_.push_back(clip_);
    clip_ = clip_ ? clip_->Intersect(canvasRect) : canvasRect;
    OnClipChanged(clip_);
}

void UiRenderer::PopClip() {
    if (saved_.empty()) return;
    clip_ = saved_.back();
    saved_.pop_back();
    OnClipChanged(clip_);
}

bool UiRenderer::ClippedOut(const Rect& bounds) const {
    if (!clip_) return false;
    return clip_->IsEmpty() || clip_->Intersect(bounds).IsEmpty();
}

}  // namespace Engine
