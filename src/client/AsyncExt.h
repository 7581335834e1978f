#pragma once

#include <functional>
#include <memory>
#include <vector>

// Walks a sequence one item at a time, each step handing over a `next` that moves on. A step
// that calls `next` before returning runs the rest of the walk nested inside it; one that calls
// it later (an SDK answer, a frame later) resumes the walk from there. Nothing times out.
class AsyncExt {
public:
    using Next = std::function<void()>;

    template <class T>
    using Step = std::function<void(const T& item, Next next)>;

    template <class T>
    static void ForEachAsync(std::vector<T> items, Step<T> step, std::function<void()> completion) {
        auto loop = std::make_shared<AsyncLoop<T>>(std::move(items), std::move(step), std::move(completion));
        AsyncLoop<T>::Advance(loop);
    }

    // A `next` that was already used: the walk has moved on, so a second call would run the rest
    // of it again.
    static void ReportSecondNext();

private:
    template <class T>
    struct AsyncLoop {
        AsyncLoop(std::vector<T> i, Step<T> s, std::function<void()> c)
            : items(std::move(i)), step(std::move(s)), completion(std::move(c)) {}

        static void Advance(const std::shared_ptr<AsyncLoop>& loop) {
            if (loop->ite >= loop->items.size()) {
                if (loop->completion) loop->completion();
                return;
            }
            const T& current = loop->items[loop->ite++];
            auto used = std::make_shared<bool>(false);
            Next next = [loop, used] {
                if (*used) {
                    ReportSecondNext();
                    return;
                }
                *used = true;
                Advance(loop);
            };
            loop->step(current, std::move(next));
        }

        std::vector<T> items;
        size_t ite = 0;
        Step<T> step;
        std::function<void()> completion;
    };
};
