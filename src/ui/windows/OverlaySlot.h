#pragma once

#include <functional>
#include <memory>

// The single instance of a shared overlay component, made on first use and kept for the run.
// When its template has gone (the interface it lived in was torn down) the instance is made
// again and `onStale` drops whatever belonged to the old interface; one whose template never
// loaded tries again at the next use.
template <class T>
class OverlaySlot {
public:
    T& Ensure(const std::function<void()>& onStale = {}) {
        if (instance_ && !instance_->IsLoaded()) {
            if (wasLoaded_ && onStale) onStale();
            instance_.reset();
        }
        if (!instance_) {
            instance_ = std::make_unique<T>();
            wasLoaded_ = instance_->IsLoaded();
        }
        return *instance_;
    }
    // The instance while its template lives.
    T* Live() const { return instance_ && instance_->IsLoaded() ? instance_.get() : nullptr; }
    T* Get() const { return instance_.get(); }

private:
    std::unique_ptr<T> instance_;
    bool wasLoaded_ = false;
};
