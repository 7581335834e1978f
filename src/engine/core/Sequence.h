#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Tween.h"

namespace Engine {

// A timeline of tweens, waits and callbacks. Append places an element after everything so far;
// Join starts it with the element appended last; an interval is a wait; a callback runs when
// the play head crosses its place (in either direction, for yoyo loops). A sequence runs at a
// steady pace (its ease is not applied) and an endless element inside it plays one loop.
// Restart loops rewind every element to its start value; incremental loops play as restart.
class Sequence : public Tween {
public:
    Sequence() { ease = Ease::Linear; }

    void Append(std::shared_ptr<Tween> tween);
    void Join(std::shared_ptr<Tween> tween);
    void Insert(double at, std::shared_ptr<Tween> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    size_t ElementCount() const { return elements_.size(); }

protected:
    void Apply(double loopTime, int loopIndex, bool callbacks) override;

private:
    struct Element {
        double at = 0;
        double span = 0;
        std::shared_ptr<Tween> tween;     // null for a callback
        std::function<void()> callback;
    };

    void Place(double at, std::shared_ptr<Tween> tween);
    void MoveHead(double to, bool callbacks);

    std::vector<Element> elements_;  // by place, then by insertion
    double lastStart_ = 0;
    double head_ = 0;
    int headLoop_ = 0;
    bool includeStart_ = true;
};

}  // namespace Engine
