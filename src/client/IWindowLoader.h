#pragma once

#include <functional>
#include <vector>

// What start-up needs of the window framework: the window ids, and loading them ahead of use.
class IWindowLoader {
public:
    virtual ~IWindowLoader() = default;

    // Every window id the interface has.
    virtual std::vector<int> WindowIds() const = 0;
    // Loads the windows in the given order over the following frames; onLoaded runs after each
    // window, onAllLoaded once after the last (at once when there are none).
    virtual void LoadWindows(const std::vector<int>& ids, std::function<void(int id)> onLoaded,
                             std::function<void()> onAllLoaded) = 0;
};
